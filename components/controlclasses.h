#pragma once

#include <QStringView>

namespace Forms {
class Runtime;
}

namespace Components {

inline constexpr QStringView MMControlClass = u"MCI.MMControl";
inline constexpr QStringView SkinClass = u"ACTIVESKINLibCtl.Skin";
inline constexpr QStringView SkinLabelClass = u"ACTIVESKINLibCtl.SkinLabel";

// Lets the layouts use the three classes above.
void registerControlClasses(Forms::Runtime& runtime);

} // namespace Components
