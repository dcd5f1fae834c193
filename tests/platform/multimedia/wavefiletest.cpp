/*
 * Tests a reader that turns wave files into 16-bit samples. Files are built in memory or by sox,
 * stored in a temporary folder and opened; then the tests check failure(), the length and what
 * read() puts in the caller's buffer. They cover sample formats, compressed sound, headers that
 * must be refused, and files cut short before or after opening.
 */
#include "multimedia/wavefile.h"
#include "support/files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Testing;
using Multimedia::Failure;
using Multimedia::WaveFile;

class WaveFileTest final : public QObject
{
    Q_OBJECT

private slots:
    void decodesToSixteenBits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<qint16>>("samples");
        const auto hex = QByteArray::fromHex;
        // The sounds in these rows hold two whole samples and four are read, so the last two must
        // come back as silence.
        const QList<qint16> halves{0x4000, -0x4000, 0, 0};

        // 8-bit samples are unsigned around 128: c0 is 192, and (192 - 128) * 256 gives 0x4000.
        QTest::newRow("8-bit") << wave({.bits = 8}, hex("c0 40")) << halves;
        QTest::newRow("16-bit stereo")
            << wave({.channels = 2, .rate = 44100}, hex("0040 00c0")) << halves;
        // Low bytes of ff tell cutting from rounding: 0x4000ff must become 0x4000, not 0x4001.
        QTest::newRow("24-bit extensible")
            << wave({.rate = 96000, .bits = 24, .extensible = true}, hex("ff0040 ff00c0"))
            << halves;
        QTest::newRow("32-bit") << wave({.bits = 32}, hex("ffff0040 ffff00c0")) << halves;
        QTest::newRow("float: a half, too loud, no number")
            << wave({.tag = 3, .bits = 32}, hex("0000003f 000000c1 0000c07f"))
            << QList<qint16>{16384, -32768, 0, 0};
        QTest::newRow("double") << wave({.tag = 3, .bits = 64}, hex("000000000000e03f"))
                                << QList<qint16>{16384, 0, 0, 0};
        // A chunk of odd size is followed by a pad byte that its size does not count; a reader
        // that forgets it looks for the next chunk one byte early.
        QTest::newRow("odd chunk before and a tag after")
            << wave({}, hex("0040 00c0"), "LIST" + hex("01000000 07 00")) + "id3 junk" << halves;
        // Offset 40 is the size of the data chunk in a plain header. With no usable size there,
        // the sound runs to the end of the file.
        QTest::newRow("size left open")
            << wave({}, hex("0040 00c0")).replace(40, 4, hex("ffffffff")) << halves;
        QTest::newRow("a byte short") << wave({}, hex("0040 00c0 0101")).chopped(1) << halves;
        // sliced(12) drops the RIFF head so that the RF64 one, which carries 64-bit sizes, takes
        // its place.
        QTest::newRow("RF64")
            << "RF64" + hex("ffffffff") + "WAVEds64" +
                   hex("1c000000 4c00000000000000 0400000000000000 0200000000000000 00000000") +
                   wave({}, hex("0040 00c0")).replace(40, 4, hex("ffffffff")).sliced(12)
            << halves;
    }

    void decodesToSixteenBits()
    {
        QFETCH(QByteArray, bytes);
        WaveFile file(store(bytes));
        QCOMPARE(file.failure(), Failure::None);
        // Filled with 1 so that the silence must be written and is not just left over.
        QList<qint16> samples(4, 1);
        file.read(0, {samples.data(), 4});
        QTEST(samples, "samples");
    }

    void readsCompressedSoundFromAnyPlace_data()
    {
        QTest::addColumn<QString>("encoding");
        for (const char* encoding : {"ms-adpcm", "ima-adpcm", "mu-law", "a-law", "gsm-full-rate"})
            QTest::newRow(encoding) << QString::fromLatin1(encoding);
    }

    void readsCompressedSoundFromAnyPlace()
    {
        QFETCH(QString, encoding);
        const QString path = m_folder.filePath(u"sweep.wav"_s);
        QCOMPARE(QProcess::execute(u"sox"_s, u"-n -r 8000 -c 1 -e"_s.split(u' ')
                                                 << encoding << path
                                                 << u"synth 3 sine 200-900 vol 0.5"_s.split(u' ')),
                 0);
        WaveFile file(path);
        QCOMPARE(file.failure(), Failure::None);
        QVERIFY(file.length() >= 3000 && file.length() < 3100);
        std::vector<qint16> whole(24'000);
        file.read(0, whole);
        // Guards the comparisons below, which two stretches of silence would pass too.
        QVERIFY(std::ranges::max(whole) > 12'000);

        // Jumps forward, carries straight on at 20'103, then returns to the start.
        for (const int frame : {1001, 20'003, 20'103, 0}) {
            std::array<qint16, 100> piece{};
            file.read(frame, piece);
            QVERIFY(std::ranges::equal(piece, std::span(whole).subspan(frame, piece.size())));
        }
    }

    void refusesWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Failure>("failure");
        const QByteArray samples(24, '\1');
        QTest::newRow("no samples") << wave({}, {}) << Failure::Empty;
        QTest::newRow("other RIFF")
            << wave({}, samples).replace("WAVE", "AVI ") << Failure::NotWave;
        QTest::newRow("no format") << wave({}, samples).replace("fmt ", "junk") << Failure::NotWave;
        // Taken as chunks, 80'000 zero bytes are 10'000 empty ones of eight bytes, so the search
        // has to give up before it reaches the samples.
        QTest::newRow("endless chunks")
            << wave({}, samples, QByteArray(80'000, '\0')) << Failure::NotWave;
        QTest::newRow("unknown encoding") << wave({.tag = 0x161}, samples) << Failure::NotWave;
        QTest::newRow("no channels") << wave({.channels = 0}, samples) << Failure::NotWave;
        QTest::newRow("no bits") << wave({.bits = 0}, samples) << Failure::NotWave;
        QTest::newRow("no rate") << wave({.rate = 0}, samples) << Failure::NotWave;
        QTest::newRow("huge rate")
            << wave({.rate = INT32_MAX}, samples) << Failure::UnsupportedFormat;
        QTest::newRow("surround") << wave({.channels = 6}, samples) << Failure::UnsupportedFormat;
    }

    void refusesWhatItCannotPlay()
    {
        QFETCH(QByteArray, bytes);
        QTEST(WaveFile(store(bytes)).failure(), "failure");
    }

    void playsAsFarAsItGoesWhereverItIsCut()
    {
        const QByteArray whole = wave({.extensible = true}, QByteArray(8, '\1'));
        const qsizetype header = whole.size() - 8;
        for (qsizetype size = 1; size < whole.size(); ++size) {
            const WaveFile file(store(whole.first(size)));
            // A cut inside the header leaves no frames; header plus 3 bytes leaves 3 / 2 = 1, as
            // half a sample does not count.
            QCOMPARE(file.frameCount(), std::max<qsizetype>(size - header, 0) / 2);
            QCOMPARE(file.failure() == Failure::None, file.frameCount() > 0);
        }
    }

    void givesSilenceOnceTheFileHasShrunk()
    {
        const QString path = store(wave({}, QByteArray(100'000, '\1')));
        WaveFile file(path);
        // The reader was opened on 50'000 frames, so frame 40'000 was in range then, though its
        // bytes are gone now.
        QVERIFY(QFile::resize(path, 10));
        std::array<qint16, 2> samples{1, 1};
        file.read(40'000, samples);
        QCOMPARE(samples, (std::array<qint16, 2>{}));
    }

private:
    QString store(const QByteArray& bytes)
    {
        return writeFile(m_folder.filePath(u"a.wav"_s), bytes);
    }

    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(WaveFileTest)
#include "wavefiletest.moc"
