/*
 * Registers the built-in control classes and brings the program to its end, on request or after an
 * untrapped error. The state goes from Running to Ended, by way of Failing while an error is
 * shown, and runHandler() lets handlers in only while it is Running.
 */
#include "runtime.h"

#include "commandbutton.h"
#include "frame.h"
#include "imagearea.h"
#include "picturebox.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Forms {

Runtime::Runtime(Host& host)
    : m_host(host)
{
    registerControlClass(
        FrameClass, [](const ControlLayout&, QWidget* container) { return new Frame(container); });
    registerControlClass(CommandButtonClass, [](const ControlLayout& layout, QWidget* container) {
        return new CommandButton(layout.text, container);
    });
    registerControlClass(ImageClass, [](const ControlLayout&, QWidget* container) {
        return new ImageArea(container);
    });
    registerControlClass(PictureBoxClass, [](const ControlLayout& layout, QWidget* container) {
        return new PictureBox(QPixmap(layout.resource), container);
    });
}

void Runtime::registerControlClass(QStringView name, ControlFactory factory)
{
    m_controlClasses.insert(name.toString(), std::move(factory));
}

void Runtime::end(int status)
{
    // The state changes before ending() is emitted, so a call made from a receiver of that signal
    // returns here.
    if (std::exchange(m_state, State::Ended) == State::Ended)
        return;
    emit ending();
    m_host.exit(status);
}

void Runtime::fail(const RuntimeError& error)
{
    // A handler that called end() and then threw arrives with Ended, and its error is dropped.
    if (m_state != State::Running)
        return;
    // Events still arrive while the box is open; a failing tick would stack box upon box.
    m_state = State::Failing;
    m_host.showMessageBox({
        .prompt = u"خطأ أثناء التشغيل رقم %1:\n\n%2"_s.arg(error.number()).arg(error.description()),
        .style = CriticalStyle,
        .title = QCoreApplication::applicationName(),
    });
    // Does nothing if end() was already called while the box was open.
    end(EXIT_FAILURE);
}

} // namespace Forms
