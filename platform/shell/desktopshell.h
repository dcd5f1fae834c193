#pragma once

#include "shell.h"

namespace Desktop {

// Opens web addresses in the default browser, and nothing else: no file, no program.
class DesktopShell final : public Shell
{
public:
    bool ShellExecuteA(qint32 parentWindow, const char* verb, const char* file,
                       const char* parameters, const char* directory, int showState) override;
};

} // namespace Desktop
