#pragma once

#include <QtGlobal>

namespace Desktop {

// The opened window is activated and shown at its normal size and place.
inline constexpr int ShowNormal = 1;

// Hands an address to the desktop. Calls are independent of each other, and each returns once the
// address is handed on, without waiting for the browser.
class Shell
{
public:
    virtual ~Shell() = default;

    // The strings are in the system's narrow encoding; `parameters` and `directory` may be null.
    // Returns whether the address was handed on.
    virtual bool ShellExecuteA(qint32 parentWindow, const char* verb, const char* file,
                               const char* parameters, const char* directory, int showState) = 0;
};

} // namespace Desktop
