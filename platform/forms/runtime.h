#pragma once

#include "formlayout.h"
#include "host.h"
#include "runtimeerror.h"

#include <QObject>

namespace Forms {

// Runs the program's handlers and ends the program. It must outlive every Form.
class Runtime final : public QObject
{
    Q_OBJECT

public:
    explicit Runtime(Host& host);

    // Before the first window that uses the class is loaded. Replaces an earlier factory.
    void registerControlClass(QStringView name, ControlFactory factory);
    [[nodiscard]] const ControlClasses& controlClasses() const { return m_controlClasses; }

    [[nodiscard]] QString programFolder() const { return m_host.programFolder(); }
    void showMessageBox(const Message& message) { m_host.showMessageBox(message); }

    // The only way into the program's code, so that no exception crosses Qt's event loop: an
    // untrapped RuntimeError is shown in the error box and ends the program.
    template <typename Handler>
    void runHandler(const Handler& handler)
    {
        if (m_state != State::Running)
            return;
        try {
            handler();
        } catch (const RuntimeError& error) {
            fail(error);
        }
    }

    // Unloads every window and leaves the message loop. No handler runs afterwards.
    void end(int status = EXIT_SUCCESS);

signals:
    void ending();

private:
    enum class State { Running, Failing, Ended };

    void fail(const RuntimeError& error);

    Host& m_host;
    ControlClasses m_controlClasses;
    State m_state = State::Running;
};

} // namespace Forms
