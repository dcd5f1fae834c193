#pragma once

#include "font.h"
#include "units.h"

#include <QColor>
#include <QHash>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace Forms {

inline constexpr QStringView FrameClass = u"Frame";
inline constexpr QStringView CommandButtonClass = u"CommandButton";
inline constexpr QStringView ImageClass = u"Image";
inline constexpr QStringView PictureBoxClass = u"PictureBox";

enum class MousePointer { Default = 0, NoDrop = 12, ArrowQuestion = 14 };

struct ControlLayout
{
    QString name{};
    QStringView controlClass{};
    // A frame listed earlier; empty for the window itself.
    QString container{};
    TwipRect place{};
    std::optional<int> tabIndex{};
    QString text{};
    QString toolTip{};
    std::optional<Font> font{};
    MousePointer mousePointer = MousePointer::Default;
    QColor textColor{};
    // The file that the control is loaded from: a picture or a skin.
    QString resource{};
    // Kept for the component; the runtime gives them no meaning.
    std::array<quint32, 3> storedValues{};
};

// Every window is sizable, has a close box and starts in the centre of the screen.
struct FormLayout
{
    QString name{};
    QString caption{};
    QString icon{};
    TwipSize clientArea{};
    bool maximiseBox = true;
    bool minimiseBox = true;
    // A later control lies on top of an earlier one.
    std::vector<ControlLayout> controls{};
};

// Creates a control as a child of `container`. The window then gives it its name and, if it is a
// widget, its place, tooltip, font, colour and pointer.
using ControlFactory = std::function<QObject*(const ControlLayout& layout, QWidget* container)>;
using ControlClasses = QHash<QString, ControlFactory>;

} // namespace Forms
