#include "lesson_window/captiontimeline.h"
#include "multimedia/wavefile.h"
#include "support/files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Testing;
using Lesson::CaptionTimeline;

class NarrationTest final : public QObject
{
    Q_OBJECT

private slots:
    void everyLineIsSpokenWithinItsCue()
    {
        Multimedia::WaveFile file(m_generated);
        QCOMPARE(file.failure(), Multimedia::Failure::None);
        QCOMPARE(file.channelCount(), 1);
        QCOMPARE(file.length(), 131'000);
        const auto loudest = [&](qint64 from, qint64 to) {
            std::vector<qint16> samples((to - from) * file.sampleRate() / 1000);
            file.read(from * file.sampleRate() / 1000, samples);
            return std::ranges::max(samples);
        };

        QVERIFY(loudest(0, 400) > 1000);
        for (const auto& cue : std::span(CaptionTimeline).subspan(1)) {
            QCOMPARE(loudest(cue.Threshold - 200, cue.Threshold + 50), 0);
            QVERIFY(loudest(cue.Threshold + 50, cue.Threshold + 500) > 1000);
        }
    }

    void isInstalledBesideTheProgramButNeverOverARecording()
    {
        const QTemporaryDir prefix;
        const auto install = [&] {
            QProcess cmake;
            cmake.start(u"cmake"_s,
                        {u"--install"_s, buildPath(u"."), u"--prefix"_s, prefix.path()});
            return cmake.waitForFinished() && cmake.exitCode() == 0;
        };
        const QString installed = prefix.filePath(u"bin/kahbuz.wav"_s);

        QVERIFY(install());
        QVERIFY(QFile::exists(prefix.filePath(u"bin/kahbuz"_s)));
        QVERIFY(readFile(installed) == readFile(m_generated));

        writeFile(installed, silentWave(10));
        QVERIFY(install());
        QCOMPARE(readFile(installed), silentWave(10));
    }

private:
    const QString m_generated = buildPath(u"assets/generated/kahbuz.wav");
};

QTEST_GUILESS_MAIN(NarrationTest)
#include "narrationtest.moc"
