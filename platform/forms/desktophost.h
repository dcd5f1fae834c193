#pragma once

#include "host.h"

#include <QApplication>

#include <optional>
#include <vector>

namespace Forms {

// The real desktop. It owns the QApplication, so it is made first and destroyed last.
class DesktopHost final : public Host
{
public:
    // Takes the program's name alone: the command line is never read, not even by Qt.
    explicit DesktopHost(const char* programName);

    [[nodiscard]] QString programFolder() const override;
    void showMessageBox(const Message& message) override;
    void exit(int status) override;

    // Runs the message loop until exit() or until no window is left; returns the exit status.
    int runMessageLoop();

private:
    QByteArrayList m_arguments;
    std::vector<char*> m_argv;
    int m_argc = 0;
    QApplication m_application;
    std::optional<int> m_exitStatus;
};

} // namespace Forms
