#pragma once

#include "forms/window.h"

namespace Testing {

// A control as the user should meet it, in pixels and with the installed font.
struct ExpectedControl
{
    QStringView name{};
    QStringView container{};
    QRect place{};
    QStringView text{};
    QStringView toolTip{};
    // Family, pixel size and weight.
    QStringView font = u"DejaVu Sans 11 400";
    Qt::CursorShape pointer = Qt::ArrowCursor;
};

// These two fail the running test when the window differs.
void compareControls(const Forms::Window& window, const QList<ExpectedControl>& table);
void compareSkinnedWindow(const Forms::Window& window, QStringView caption, QSize clientArea,
                          const QStringList& titleButtons);

} // namespace Testing
