#include "forms/font.h"

#include <QRawFont>
#include <QTest>

using namespace Qt::StringLiterals;

class FontTest final : public QObject
{
    Q_OBJECT

private slots:
    void faceMapsToAnInstalledArabicFont_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("buttons") << u"Simplified Arabic"_s << u"Amiri"_s;
        QTest::newRow("caption") << u"DecoType Thuluth"_s << u"Tholoth"_s;
        QTest::newRow("credits") << u"MS Sans Serif"_s << u"DejaVu Sans"_s;
    }

    void faceMapsToAnInstalledArabicFont()
    {
        QFETCH(QString, face);
        const QRawFont font = QRawFont::fromFont(Forms::toQFont({.face = face, .points = 12}));
        QTEST(font.familyName(), "family");
        for (const QChar character : u"كحبوزأإآئؤة:،؟"_s)
            QVERIFY(font.supportsCharacter(character));
    }
};

QTEST_MAIN(FontTest)
#include "fonttest.moc"
