/*
 * Describes the About window as data: its caption, its size and a flat list of controls, with
 * lengths in twips. The credit labels come from one helper that places them all in Frame2, so
 * their places count from that frame's corner and not the window's. The description is built once
 * and shared by every caller.
 */
#include "form2layout.h"

#include "about_window/credits.h"
#include "assets/assets.h"
#include "components/controlclasses.h"

using namespace Qt::StringLiterals;

namespace About {

namespace {

Forms::ControlLayout creditLine(int line, Forms::TwipRect place, int tabIndex, const QString& text)
{
    return {
        .name = u"SkinLabel%1"_s.arg(line),
        .controlClass = Components::SkinLabelClass,
        .container = u"Frame2"_s,
        .place = place,
        .tabIndex = tabIndex,
        .text = text,
        .font = Forms::Font{.face = u"MS Sans Serif"_s, .points = 8.25},
        .storedValues = {0xFFFFFFFF, line == 1 ? 1U : 0U, 1},
    };
}

} // namespace

// The local static is built at the first call and lives until the program exits, so the reference
// stays valid. Form2 looks up Pictuer1 and Skin1 by these exact names, so a rename must be made in
// both places.
const Forms::FormLayout& form2Layout()
{
    // clang-format off
    static const Forms::FormLayout layout{
        .name = u"Form2"_s,
        .caption = u"حول البرنامج"_s,
        .icon = Assets::ProgramPicture.toString(),
        .clientArea = {4410, 2520},
        .maximiseBox = false,
        .minimiseBox = false,
        .controls = {
            {.name = u"Frame2"_s, .controlClass = Forms::FrameClass,
             .place = {1800, 0, 2535, 2415}, .tabIndex = 1, .textColor = QColor(0, 64, 0)},
            creditLine(1, {120, 240, 2295, 255}, 9, u"برنامج: كحبوز"_s),
            creditLine(2, {840, 480, 975, 255}, 8, u"برمجة وإعداد"_s),
            creditLine(3, {600, 720, 1575, 255}, 7, u"الشيخ %1"_s.arg(AuthorName)),
            creditLine(4, {720, 960, 1215, 255}, 6, AuthorPlace.toString()),
            creditLine(5, {480, 1200, 1695, 255}, 5, u"انتاج: %1هج"_s.arg(HijriProductionDate)),
            creditLine(6, {360, 1440, 1815, 255}, 4, u"الموافق: %1م"_s.arg(GregorianProductionDate)),
            creditLine(7, {360, 1800, 1815, 255}, 3, u"راسلنا على العنوان التالي"_s),
            creditLine(8, {360, 2040, 1815, 255}, 2, AuthorEmail.toString()),

            {.name = u"Pictuer1"_s, .controlClass = Forms::PictureBoxClass,
             .place = {120, 120, 1575, 2295}, .tabIndex = 0,
             .toolTip = u"ولدي: حياك الله في موقع طوفرين"_s,
             .mousePointer = Forms::MousePointer::ArrowQuestion,
             .resource = Assets::ProgramPicture.toString()},
            {.name = u"Skin1"_s, .controlClass = Components::SkinClass,
             .resource = Assets::GreenSkin.toString()},
        },
    };
    // clang-format on
    return layout;
}

} // namespace About
