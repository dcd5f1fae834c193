/*
 * Checks how a variant becomes a 32-bit integer: halves round to the even neighbour, the range is
 * checked after rounding, and unsuitable values are refused with an error number. Each data row
 * names a result or a refusal, with 0 standing for no refusal.
 */
#include "forms/conversion.h"
#include "support/refusal.h"

#include <QPoint>
#include <QTest>

using namespace Qt::StringLiterals;
using Forms::RuntimeError;

class ConversionTest final : public QObject
{
    Q_OBJECT

private slots:
    void toInt32_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("refusal");
        const auto gives = [](const char* name, const QVariant& value, int result) {
            QTest::newRow(name) << value << result << 0;
        };
        const auto refuses = [](const char* name, const QVariant& value, int refusal) {
            QTest::newRow(name) << value << 0 << refusal;
        };
        gives("whole", -7, -7);
        gives("largest", qint64{INT32_MAX}, INT32_MAX);
        // The half rounds to the even -2147483648, which just fits.
        gives("smallest by rounding", -2147483648.5, INT32_MIN);
        gives("half down to even", 2500.5, 2500);
        gives("half up to even", 2501.5, 2502);
        gives("negative half", -2.5F, -2);
        gives("above half", 2500.51, 2501);
        gives("text", u"12.5"_s, 12);
        refuses("too large", qint64{INT32_MAX} + 1, RuntimeError::Overflow);
        // Here the even neighbour is 2147483648, one past the largest value, so a check before
        // rounding would wrongly let it through.
        refuses("too large by rounding", 2147483647.5, RuntimeError::Overflow);
        // An unsigned value must not wrap round to -1.
        refuses("unsigned", UINT32_MAX, RuntimeError::Overflow);
        refuses("infinite", -qInf(), RuntimeError::Overflow);
        refuses("NaN", qQNaN(), RuntimeError::TypeMismatch);
        refuses("word", u"open"_s, RuntimeError::TypeMismatch);
        refuses("object", QPoint(1, 2), RuntimeError::TypeMismatch);
        refuses("nothing", {}, RuntimeError::TypeMismatch);
    }

    void toInt32()
    {
        QFETCH(QVariant, value);
        // A refusal skips the assignment, so the result stays at the 0 that refuses() expects.
        int result = 0;
        QTEST(Testing::refusalOf([&] { result = Forms::toInt32(value); }), "refusal");
        QTEST(result, "result");
    }
};

QTEST_APPLESS_MAIN(ConversionTest)
#include "conversiontest.moc"
