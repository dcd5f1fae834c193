/*
 * Draws push button panels, group box frames and keyboard focus rectangles, and leaves other
 * primitives to QCommonStyle. The constructor looks up two skin objects once and keeps references
 * into the skin, which the shared pointer keeps alive. When a button is painted, buttonLook()
 * turns its state into the name of a look, and the skin stretches that look's part over the
 * option's rectangle.
 */
#include "skinstyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleOptionButton>

namespace Skinning {

// The first match wins: a disabled button under the mouse shows as disabled, and one that is both
// pressed and hovered shows as pressed.
QStringView buttonLook(QStyle::State state, bool isDefault)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return u"m_Disabled";
    if (state.testFlag(QStyle::State_Sunken))
        return u"m_Pressed";
    if (state.testFlag(QStyle::State_MouseOver))
        return u"m_Highlighted";
    if (isDefault)
        return u"m_Default";
    if (state.testFlag(QStyle::State_HasFocus))
        return u"m_Focused";
    return u"m_Normal";
}

SkinStyle::SkinStyle(std::shared_ptr<const Skin> skin)
    : m_skin(std::move(skin))
    , m_button(m_skin->root().child(u"Button "))
    , m_frame(m_skin->root().child(u"SkinFrame Object"))
{
}

QPalette SkinStyle::standardPalette() const
{
    // Every role is set, so that a dark desktop theme cannot put light text on the pale faces.
    const QColor panel = toColor(m_skin->setting(u"m_PanelColor"));
    QPalette palette(panel, panel);
    palette.setColor(QPalette::Base, toColor(m_skin->setting(u"m_BackColor")));
    palette.setColor(QPalette::WindowText, toColor(m_skin->setting(u"m_PanelTextColor")));
    palette.setColor(QPalette::ButtonText, toColor(m_skin->setting(u"m_ForeColor")));
    // Has to follow the line above, which sets the colour for all groups, disabled included.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, panel.darker(125));
    return palette;
}

void SkinStyle::polish(QWidget* widget)
{
    // Makes Qt repaint a button when the mouse enters or leaves it, which the highlighted look
    // relies on.
    if (qobject_cast<QAbstractButton*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isDefault =
            button && button->features.testFlag(QStyleOptionButton::DefaultButton);
        m_skin->draw(*painter, m_button.look(buttonLook(option->state, isDefault)), option->rect);
        break;
    }
    case PE_FrameGroupBox:
        m_skin->draw(*painter, m_frame.part(u"m_Frame"), option->rect);
        break;
    case PE_FrameFocusRect:
        // The skin has no focused look, and someone who uses the keyboard needs one.
        if (option->state.testFlag(State_KeyboardFocusChange)) {
            painter->save();
            painter->setPen(QPen(option->palette.buttonText(), 1, Qt::DotLine));
            // A one-pixel outline reaches one column and one row beyond the rectangle's size,
            // hence the smaller rectangle.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
        break;
    default:
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace Skinning
