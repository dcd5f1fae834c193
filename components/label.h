#pragma once

#include "forms/dispatch.h"

namespace Components {

// The program's late-bound view of a skinnable label, which must outlive it.
class Label final
{
public:
    explicit Label(Forms::Dispatch& label);

    void setText(const QString& text);

private:
    Forms::Dispatch& m_label;
};

} // namespace Components
