#pragma once

#include <QVariant>

namespace Forms {

// A whole number passes and a fraction rounds half to even; text counts as the number it spells.
// Throws Overflow for a number out of range and TypeMismatch for anything that is no number.
[[nodiscard]] qint32 toInt32(const QVariant& value);

// Throws TypeMismatch for anything but text.
[[nodiscard]] QString toText(const QVariant& value);

} // namespace Forms
