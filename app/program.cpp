/*
 * Sets up the application's identity, its control classes and its two windows, then shows the
 * lesson window, which can reach the About window.
 */
#include "program.h"

#include "versionrecord.h"

#include "about_window/form2.h"
#include "components/controlclasses.h"
#include "lesson_window/form1.h"

#include <QCoreApplication>

namespace App {

// The factories capture this and the shell by reference, so the program must stay where it was
// built. m_Form2 is declared first and so outlives m_Form1, which refers to it.
Program::Program(Forms::Host& host, Desktop::Shell& shell)
    : m_runtime(host)
    , m_Form2([this, &shell] { return std::make_unique<About::Form2>(m_runtime, shell); })
    , m_Form1([this] { return std::make_unique<Lesson::Form1>(m_runtime, m_Form2); })
{
    QCoreApplication::setApplicationName(InternalName.toString());
    QCoreApplication::setApplicationVersion(ProductVersion.toString());
    Components::registerControlClasses(m_runtime);
}

void Program::start()
{
    m_runtime.runHandler([this] { m_Form1.get().show(); });
}

} // namespace App
