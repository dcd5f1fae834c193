/*
 * Checks the program picture twice, as raw bytes of an icon file and as the image that Qt reads
 * from it, so that both the stored form and the visible result are fixed.
 */
#include "assets/assets.h"
#include "support/files.h"

#include <QImageReader>
#include <QTest>

class ProgramPictureTest final : public QObject
{
    Q_OBJECT

private slots:
    void isAnIconFileOfOneOpaqueImage()
    {
        const QByteArray file = Testing::readFile(Assets::ProgramPicture.toString());
        // 22 bytes of directory, 40 of bitmap header, 100 * 150 * 3 = 45000 of colour and 2400 of
        // mask.
        QCOMPARE(file.size(), 47'462);
        QCOMPARE(file.first(22),
                 QByteArray::fromHex("0000 0100 0100  64 96 00 00 0100 1800 50b90000 16000000"));
        // The height reads 300, twice the picture's 150, because an icon's bitmap counts colour
        // and mask rows together.
        QCOMPARE(file.sliced(22, 24),
                 QByteArray::fromHex("28000000 64000000 2c010000 0100 1800 00000000 c8af0000"));
        // The mask has one bit per pixel in rows padded to 16 bytes, 150 * 16 = 2400. A zero bit
        // means opaque.
        QCOMPARE(file.last(2400), QByteArray(2400, '\0'));

        QImageReader reader(Assets::ProgramPicture.toString());
        QCOMPARE(reader.format(), "ico");
        QCOMPARE(reader.imageCount(), 1);
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(100, 150));
        // The moon is gold and in the sky only if rows and colour bytes are in the right order.
        QCOMPARE(picture.pixelColor(16, 27), QColor(0xF4D27A));
    }
};

QTEST_MAIN(ProgramPictureTest)
#include "programpicturetest.moc"
