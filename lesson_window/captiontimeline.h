/*
 * Holds the captions as a constant table, with the test that decides whether a cue applies at a
 * playback position. Several cues can match at once: the reader goes through the table in order
 * and lets later matches overwrite earlier ones, so the thresholds must not decrease from one
 * entry to the next. At 7000 the cues above 2500 and 6500 both match, and the one for 6500 stands.
 */
#pragma once

#include <QStringView>

#include <array>

namespace Lesson {

struct CaptionCue
{
    enum ComparisonKind { Below, Above };

    // Milliseconds from the start of the recording. A position equal to it never matches.
    qint32 Threshold = 0;
    ComparisonKind Comparison = Above;
    // A view of a string literal, which lives as long as the program, so the text can be shown
    // without a copy.
    QStringView Line{};

    [[nodiscard]] constexpr bool matches(qint32 position) const
    {
        // Both comparisons are strict: at exactly 2500 neither of the first two cues matches, and
        // the caption already shown stays until a later tick.
        return Comparison == Below ? position < Threshold : position > Threshold;
    }
};

// The dialogue, in the order in which it is spoken and evaluated.
inline constexpr std::array<CaptionCue, 31> CaptionTimeline{{
    {2500, CaptionCue::Below, u"السلام عليكم"},
    {2500, CaptionCue::Above, u"عليكم السلام ورحمة الله وبرتاكه"},
    {6500, CaptionCue::Above, u"أهلا بابنتي نرجوسة، كيف حالك؟"},
    {10500, CaptionCue::Above, u"الحمد لله"},
    {12500, CaptionCue::Above, u"ابنتي العزيزة: تفضلي ماذا تريدين؟"},
    {17000, CaptionCue::Above, u"أبي: أريد أن أسألك سؤالا"},
    {22500, CaptionCue::Above, u"تفضلي يا ابنتي العزيزة اسألي عما بدا لك"},
    {26500, CaptionCue::Above, u"السؤال: ما هي أصول الدين الإسلامي؟"},
    {32000, CaptionCue::Above, u"أصول الدين يا ابنتي خمسة"},
    {37500, CaptionCue::Above, u"الأول: التوحيد"},
    {41500, CaptionCue::Above, u"والثاني: العدل"},
    {44000, CaptionCue::Above, u"والثالث: النبوة"},
    {48000, CaptionCue::Above, u"والرابع: الإمامة"},
    {52900, CaptionCue::Above, u"والخامس: المعاد"},
    {55000, CaptionCue::Above, u"شكرا لك يا أبي: ولكن ما هي أهم فروع الدين؟"},
    {62000, CaptionCue::Above, u"أهم فروع الدين يا ابنتي هي"},
    {66000, CaptionCue::Above, u"الأول: الصلاة"},
    {69000, CaptionCue::Above, u"والثاني: الصوم"},
    {72000, CaptionCue::Above, u"والثالث: الزكاة"},
    {76500, CaptionCue::Above, u"والرابع: الخمس"},
    {79000, CaptionCue::Above, u"والخامس: الحج"},
    {83000, CaptionCue::Above, u"والسادس: الجهاد"},
    {86000, CaptionCue::Above, u"والسابع: الامر بالمعروف"},
    {89050, CaptionCue::Above, u"والثامن: النهي عن المنكر"},
    {93020, CaptionCue::Above, u"والتاسع: موالاة أولياء الله"},
    {98000, CaptionCue::Above, u"والعاشر: معاداة أعداء الله"},
    {102030, CaptionCue::Above, u"هذه هي كحبوز هل عرفتها الآن يا ابنتي؟"},
    {109200, CaptionCue::Above, u"نعم عرفتها، شكرا لك يا أبي"},
    {114500, CaptionCue::Above, u"ثبتنا الله تعالى على هذه العقيدة ورزقنا الله حسن الخاتمة"},
    {120000, CaptionCue::Above, u"أهلا وسهلا بك، حياك الله يا ابنتي العزيزة في أمان الله"},
    {129000, CaptionCue::Above, u"مع السلامة"},
}};

} // namespace Lesson
