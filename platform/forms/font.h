#pragma once

#include <QFont>
#include <QString>

namespace Forms {

inline constexpr int ArabicCharacterSet = 178;

struct Font
{
    QString face{};
    double points = 0;
    int weight = 400;
    int characterSet = ArabicCharacterSet;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The font of every control that names none.
[[nodiscard]] Font defaultFont();

// The face, or the open font that stands in for it where it is not installed. Sized in pixels, so
// that it scales with the layout.
[[nodiscard]] QFont toQFont(const Font& font);

} // namespace Forms
