/*
 * Turns a change of text into a put of the label's Text property.
 */
#include "label.h"

#include "skin/skinlabel.h"

namespace Components {

Label::Label(Forms::Dispatch& label)
    : m_label(label)
{
}

void Label::setText(const QString& text)
{
    m_label.put(Skinning::SkinLabel::Text, text);
}

} // namespace Components
