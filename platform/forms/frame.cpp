#include "frame.h"

#include <QStyleOptionFrame>
#include <QStylePainter>

namespace Forms {

namespace {
// The border runs through the middle of the caption line even without a caption, and the layouts
// leave room for that.
constexpr int HalfCaptionLine = 7;
} // namespace

Frame::Frame(QWidget* parent)
    : QWidget(parent)
{
}

void Frame::paintEvent(QPaintEvent*)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect.setTop(HalfCaptionLine);
    option.lineWidth = 1;
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameGroupBox, option);
}

} // namespace Forms
