#pragma once

#include "forms/dispatch.h"
#include "forms/window.h"

namespace Components {

// The program's late-bound view of a skin component, which must outlive it.
class Skin final
{
public:
    explicit Skin(Forms::Dispatch& component);

    // Once for each load of a window, before it is shown.
    void AttachSkin(Forms::WindowHandle window);

private:
    Forms::Dispatch& m_component;
};

} // namespace Components
