#pragma once

#include <QLabel>

namespace Forms {

// Shows a picture at its own size from the top left corner, inside a sunken border.
class PictureBox final : public QLabel
{
    Q_OBJECT

public:
    explicit PictureBox(const QPixmap& picture, QWidget* parent = nullptr);

signals:
    // The left button was pressed and released over the box.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Forms
