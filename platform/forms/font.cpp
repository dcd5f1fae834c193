#include "font.h"

#include "units.h"

#include <QFontDatabase>
#include <QStringList>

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

QStringList familiesFor(const QString& face)
{
    // Matched by exact, case-sensitive name; a face outside the table is returned alone, for Qt to
    // resolve.
    for (const Substitute& substitute : Substitutes) {
        if (substitute.face != face)
            continue;
        // Behind an installed face too, for the letters that it lacks.
        const QString open = substitute.family.toString();
        // Qt tries the families in order: "Simplified Arabic" gives itself and then Amiri where it
        // is installed, and Amiri alone elsewhere.
        return QFontDatabase::hasFamily(face) ? QStringList{face, open} : QStringList{open};
    }
    return {face};
}

} // namespace

Font defaultFont()
{
    return {.face = u"MS Sans Serif"_s, .points = 8.25};
}

QFont toQFont(const Font& font)
{
    QFont result(familiesFor(font.face));
    result.setPixelSize(pointsToPixels(font.points));
    // The number is used as it stands: 400 and 700 are Qt's Normal and Bold.
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

} // namespace Forms
