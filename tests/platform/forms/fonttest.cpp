/*
 * Checks which real font a requested face name ends up with. The first test expects substitutes
 * that can draw the Arabic letters; the second registers a font under one of those names and
 * expects it to win over the substitute.
 */
#include "forms/font.h"
#include "support/files.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringEncoder>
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
        // The raw font is the one Qt really loaded, whereas a QFont would only repeat the family
        // asked for.
        const QRawFont font = QRawFont::fromFont(Forms::toQFont({.face = face, .points = 12}));
        QTEST(font.familyName(), "family");
        for (const QChar character : u"كحبوزأإآئؤة:،؟"_s)
            QVERIFY(font.supportsCharacter(character));
    }

    void installedFaceComesFirst()
    {
        // An open font under a face's name, which is just as long as its own.
        const QString face = u"DecoType Thuluth"_s;
        const QString own = u"DejaVu Sans Mono"_s;
        // The font file holds its names both in single bytes and in big-endian UTF-16, so both are
        // replaced. Equal lengths keep the offsets inside the file valid.
        QStringEncoder wide(QStringEncoder::Utf16BE);
        const int id = QFontDatabase::addApplicationFontFromData(
            Testing::readFile(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"_s)
                .replace(own.toLatin1(), face.toLatin1())
                .replace(QByteArray(wide(own)), QByteArray(wide(face))));
        QCOMPARE(QFontInfo(Forms::toQFont({.face = face, .points = 12})).family(), face);
        QVERIFY(QFontDatabase::removeApplicationFont(id));
    }
};

QTEST_MAIN(FontTest)
#include "fonttest.moc"
