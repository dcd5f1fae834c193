#pragma once

#include <QString>

namespace Multimedia {

enum class Failure {
    None,
    UnknownDevice,
    Missing,
    Folder,
    Unreadable,
    Empty,
    NotWave,
    UnsupportedFormat,
    // The only one with which the recording still plays, silently.
    NoSoundOutput,
};

// For the user, short enough for the button strip.
[[nodiscard]] QString describe(Failure failure);

} // namespace Multimedia
