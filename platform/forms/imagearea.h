#pragma once

#include <QWidget>

namespace Forms {

enum ButtonState : qint16 { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : qint16 { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

// An invisible area that reports the mouse. It keeps the pointer while a button is held.
class ImageArea final : public QWidget
{
    Q_OBJECT

public:
    explicit ImageArea(QWidget* parent = nullptr);

signals:
    // x and y are twips from the area's top left corner.
    void MouseMove(qint16 button, qint16 shift, float x, float y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace Forms
