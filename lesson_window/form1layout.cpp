/*
 * Describes the lesson window as data: its title, icon and size, then the controls with their
 * class, place, text and font. Form1 hands this to its base class, which builds a window from it
 * at each load, and then finds controls by the names given here, so a name changed here must
 * change in form1.cpp too. A control with a container is placed relative to that container, and
 * each container is listed ahead of its contents.
 */
#include "form1layout.h"

#include "assets/assets.h"
#include "components/controlclasses.h"

using namespace Qt::StringLiterals;

namespace Lesson {

// Built on the first call and kept until the program ends, so the reference stays good across
// loads. Places read left, top, width, height. The four buttons are 1095 wide and start 1320
// apart, at 240, 1560, 2880 and 4200, which leaves gaps of 225; the last ends at 5295, inside the
// 5535 of Frame2. Frame2 itself ends at 3960 + 855 = 4815, above MMControl1 at 4920.
const Forms::FormLayout& form1Layout()
{
    using namespace Components;
    using namespace Forms;

    static const Font buttonFont{.face = u"Simplified Arabic"_s, .points = 12, .weight = 700};
    static const Font labelFont{.face = u"Simplified Arabic"_s, .points = 11.25, .weight = 700};
    // No weight is given, so Font's default of 400 applies, against 700 for the other two.
    static const Font captionFont{.face = u"DecoType Thuluth"_s, .points = 24};
    // Shared by both skin labels; createSkinLabel passes the values on as they stand.
    constexpr std::array<quint32, 3> LabelValues{0xFFFFFFFF, 1, 1};

    // clang-format off
    static const FormLayout layout{
        .name = u"Form1"_s,
        .caption = u"برنامج: كحبوز"_s,
        .icon = Assets::ProgramPicture.toString(),
        .clientArea = {5730, 5355},
        .maximiseBox = false,
        .controls = {
            {.name = u"MMControl1"_s, .controlClass = MMControlClass,
             .place = {120, 4920, 5535, 375}, .tabIndex = 10,
             .toolTip = u"اضغط هنا لإعادة التشغيل من البداية"_s},

            {.name = u"Frame3"_s, .controlClass = FrameClass,
             .place = {120, 0, 5535, 735}, .tabIndex = 7},
            {.name = u"SkinLabel1"_s, .controlClass = SkinLabelClass, .container = u"Frame3"_s,
             .place = {480, 240, 4695, 375}, .tabIndex = 9,
             .text = u"ابني وابنتي المجتهدين: استمعا لما يقال مع ملاحظة الكتابة"_s,
             .font = labelFont, .storedValues = LabelValues},

            {.name = u"Frame2"_s, .controlClass = FrameClass,
             .place = {120, 3960, 5535, 855}, .tabIndex = 3},
            {.name = u"Command3"_s, .controlClass = CommandButtonClass, .container = u"Frame2"_s,
             .place = {2880, 240, 1095, 495}, .tabIndex = 8,
             .text = u"إيقاف مؤقت"_s,
             .toolTip = u"اضغط هنا للإيقاف المؤقت"_s,
             .font = buttonFont},
            {.name = u"Command5"_s, .controlClass = CommandButtonClass, .container = u"Frame2"_s,
             .place = {1560, 240, 1095, 495}, .tabIndex = 6,
             .text = u"نبذة"_s,
             .toolTip = u"حول البرنامج والمبرمج"_s,
             .font = buttonFont, .mousePointer = MousePointer::ArrowQuestion},
            {.name = u"Command1"_s, .controlClass = CommandButtonClass, .container = u"Frame2"_s,
             .place = {4200, 240, 1095, 495}, .tabIndex = 5,
             .text = u"إبدأ التشغيل"_s,
             .toolTip = u"للتشغيل اضغط هنا"_s,
             .font = buttonFont},
            {.name = u"Command2"_s, .controlClass = CommandButtonClass, .container = u"Frame2"_s,
             .place = {240, 240, 1095, 495}, .tabIndex = 4,
             .text = u"خروج"_s,
             .toolTip = u"الكزموني يقول: رافقتك السلامة"_s,
             .font = buttonFont, .mousePointer = MousePointer::NoDrop},

            {.name = u"Frame1"_s, .controlClass = FrameClass,
             .place = {120, 720, 5535, 3255}, .tabIndex = 0},
            {.name = u"Skin1"_s, .controlClass = SkinClass, .container = u"Frame1"_s,
             .resource = Assets::GreenSkin.toString()},
            {.name = u"SkinLabel2"_s, .controlClass = SkinLabelClass, .container = u"Frame1"_s,
             .place = {360, 840, 4935, 1935}, .tabIndex = 1,
             .text = u"ما هي كحبوز؟"_s,
             .font = captionFont, .storedValues = LabelValues},
            // Below the frame's bottom edge, so never seen.
            {.name = u"MM"_s, .controlClass = MMControlClass, .container = u"Frame1"_s,
             .place = {1080, 4080, 810, 495}, .tabIndex = 2},
            // On top of the caption, so that the window can be dragged by the text as well.
            {.name = u"Image1"_s, .controlClass = ImageClass, .container = u"Frame1"_s,
             .place = {120, 240, 5295, 2895}},
        },
    };
    // clang-format on
    return layout;
}

} // namespace Lesson
