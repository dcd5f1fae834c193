#include "titlebutton.h"

#include "skinstyle.h"

#include <QPainter>
#include <QStyleOption>

namespace Skinning {

TitleButton::TitleButton(const Skin& skin, const SkinObject& object, QWidget* parent)
    : QAbstractButton(parent)
    , m_skin(skin)
    , m_object(object)
{
    setObjectName(object.name());
    setFocusPolicy(Qt::NoFocus);
    // Not the sizing pointer that its parent shows along the edge next to it.
    setCursor(Qt::ArrowCursor);
}

void TitleButton::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    option.state.setFlag(QStyle::State_Sunken, isDown());
    QPainter painter(this);
    m_skin.draw(painter, m_object.look(buttonLook(option.state)), rect());
}

} // namespace Skinning
