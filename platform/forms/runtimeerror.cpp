/*
 * Supplies the texts of a RuntimeError: description() gives the user's message for its code, which
 * Runtime::fail() puts in the error box beside the number.
 */
#include "runtimeerror.h"

using namespace Qt::StringLiterals;

namespace Forms {

RuntimeError::RuntimeError(Code code)
    : m_code(code)
{
}

QString RuntimeError::description() const
{
    switch (m_code) {
    case InvalidCall:
        return u"استدعاء غير صالح"_s;
    case Overflow:
        return u"القيمة خارج النطاق المسموح به"_s;
    case TypeMismatch:
        return u"نوع القيمة غير مطابق"_s;
    case ObjectNotSet:
        return u"الكائن غير موجود"_s;
    case InvalidPropertyValue:
        return u"قيمة الخاصية غير صالحة"_s;
    case CannotCreateControl:
        return u"تعذر إنشاء عنصر التحكم"_s;
    case NoSuchMember:
        return u"الكائن لا يدعم هذه الخاصية أو العملية"_s;
    case WrongArgumentCount:
        return u"عدد الوسائط غير صحيح"_s;
    case InvalidResource:
        return u"أحد موارد البرنامج مفقود أو تالف"_s;
    case InvalidWindowHandle:
        return u"مقبض النافذة غير صالح"_s;
    }
    // Reached only by a value outside the enumeration; a new code without a case would show a
    // number and no text.
    return {};
}

const char* RuntimeError::what() const noexcept
{
    // The same for each code; number() and description() tell errors apart.
    return "forms runtime error";
}

} // namespace Forms
