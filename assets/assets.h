#pragma once

#include <QStringView>

// Where the assets lie in the executable's resources.
namespace Assets {

inline constexpr QStringView ProgramPicture = u":/assets/programpicture.ico";
inline constexpr QStringView GreenSkin = u":/assets/skin/skin.json";

} // namespace Assets
