/*
 * Frames a picture with a sunken border and reports a left click on it.
 */
#include "picturebox.h"

#include <QMouseEvent>

namespace Forms {

PictureBox::PictureBox(const QPixmap& picture, QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // An accepted press makes Qt deliver the matching release here too.
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace Forms
