/*
 * Passes a window handle to a late-bound skin component as the single argument of its AttachSkin
 * call.
 */
#include "skin.h"

#include "skin/skincomponent.h"

namespace Components {

Skin::Skin(Forms::Dispatch& component)
    : m_component(component)
{
}

void Skin::AttachSkin(Forms::WindowHandle window)
{
    m_component.call(Skinning::SkinComponent::AttachSkin, {window});
}

} // namespace Components
