/*
 * Declares a window whose picture opens a web address through the shell, which it holds by
 * reference and so must not outlive.
 */
#pragma once

#include "forms/form.h"

namespace Desktop {
class Shell;
}

namespace About {

// The About window.
class Form2 final : public Forms::Form
{
    Q_OBJECT

public:
    explicit Form2(Forms::Runtime& runtime, Desktop::Shell& shell);

private:
    void bindEvents() override;
    void Load() override;

    void Pictuer1_Click();

    Desktop::Shell& m_shell;
};

} // namespace About
