#include "font.h"

#include "units.h"

using namespace Qt::StringLiterals;

namespace Forms {

namespace {

struct Substitute
{
    QStringView face;
    QStringView family;
};

constexpr Substitute Substitutes[] = {
    {u"Simplified Arabic", u"Amiri"},
    {u"DecoType Thuluth", u"Tholoth"},
    {u"MS Sans Serif", u"DejaVu Sans"},
};

QString familyFor(const QString& face)
{
    for (const Substitute& substitute : Substitutes) {
        if (substitute.face == face)
            return substitute.family.toString();
    }
    return face;
}

} // namespace

Font defaultFont()
{
    return {.face = u"MS Sans Serif"_s, .points = 8.25};
}

QFont toQFont(const Font& font)
{
    QFont result(familyFor(font.face));
    result.setPixelSize(pointsToPixels(font.points));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

} // namespace Forms
