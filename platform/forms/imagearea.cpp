#include "imagearea.h"

#include "units.h"

#include <QMouseEvent>

namespace Forms {

ImageArea::ImageArea(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageArea::mouseMoveEvent(QMouseEvent* event)
{
    const Qt::MouseButtons buttons = event->buttons();
    const int button = (buttons.testFlag(Qt::LeftButton) ? LeftButton : 0) |
                       (buttons.testFlag(Qt::RightButton) ? RightButton : 0) |
                       (buttons.testFlag(Qt::MiddleButton) ? MiddleButton : 0);
    const Qt::KeyboardModifiers keys = event->modifiers();
    const int shift = (keys.testFlag(Qt::ShiftModifier) ? ShiftKey : 0) |
                      (keys.testFlag(Qt::ControlModifier) ? ControlKey : 0) |
                      (keys.testFlag(Qt::AltModifier) ? AltKey : 0);

    // X11 moves a window some time after it is asked to, so during a drag the event's own local
    // position can be relative to a place the window has already left, and the window would
    // overshoot. Measure from where the window is said to be instead.
    const QPoint corner = window()->geometry().topLeft() + mapTo(window(), QPoint());
    const QPointF position = event->globalPosition() - corner;
    emit MouseMove(static_cast<qint16>(button), static_cast<qint16>(shift), toTwips(position.x()),
                   toTwips(position.y()));
}

} // namespace Forms
