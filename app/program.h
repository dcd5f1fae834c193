#pragma once

#include "forms/forminstance.h"
#include "forms/runtime.h"
#include "shell/shell.h"

namespace App {

// The whole program, short of the message loop. `host` and `shell` must outlive it.
class Program final
{
public:
    explicit Program(Forms::Host& host, Desktop::Shell& shell);

    // Loads and shows the lesson window.
    void start();

    [[nodiscard]] Forms::Runtime& runtime() { return m_runtime; }
    [[nodiscard]] Forms::FormInstance& Form1() { return m_Form1; }
    [[nodiscard]] Forms::FormInstance& Form2() { return m_Form2; }

private:
    Forms::Runtime m_runtime;
    Forms::FormInstance m_Form2;
    Forms::FormInstance m_Form1;
};

} // namespace App
