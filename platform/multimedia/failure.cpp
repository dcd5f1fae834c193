/*
 * Turns a failure into the words for the strip's notice, and no failure into an empty string, with
 * which MMControl has the notice hidden.
 */
#include "failure.h"

using namespace Qt::StringLiterals;

namespace Multimedia {

QString describe(Failure failure)
{
    switch (failure) {
    case Failure::None:
        // Goes on to the empty string after the switch.
        break;
    case Failure::UnknownDevice:
        return u"الجهاز غير معروف"_s;
    case Failure::Missing:
        return u"الملف غير موجود"_s;
    case Failure::Folder:
        return u"مجلد وليس ملفا"_s;
    case Failure::Unreadable:
        return u"تعذرت قراءة الملف"_s;
    case Failure::Empty:
        return u"الملف فارغ"_s;
    case Failure::NotWave:
        return u"ليس ملف صوت صالحا"_s;
    case Failure::UnsupportedFormat:
        return u"صيغة غير مدعومة"_s;
    case Failure::NoSoundOutput:
        return u"لا يوجد مخرج صوت"_s;
    }
    return {};
}

} // namespace Multimedia
