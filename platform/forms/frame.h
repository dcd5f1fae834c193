#pragma once

#include <QWidget>

namespace Forms {

// A container with a border. It clips the controls inside it.
class Frame final : public QWidget
{
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Forms
