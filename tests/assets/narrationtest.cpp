/*
 * Checks that the recording, the captions and the phoneme script fit together, and that installing
 * puts the right recording beside the program. Timing is measured in the samples of the generated
 * file, pronunciation by asking espeak-ng, and installation by running cmake into temporary
 * folders. run() is the way to those outside programs and returns nothing when one fails, so a
 * failure cannot pass for empty output.
 */
#include "assets/tools/narrationscript.h"
#include "lesson_window/captiontimeline.h"
#include "multimedia/wavefile.h"
#include "support/files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Testing;
using Lesson::CaptionTimeline;

namespace {

// What the program prints, or nothing if it fails.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started, takes longer than the default 30 seconds or returns an
    // error code gives no value.
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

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
        // Turns milliseconds into sample positions: at 16000 samples a second, 400 ms are 6400
        // samples. This counts one sample per moment, so the file must be mono, and the range must
        // not be empty, because an empty range has no maximum.
        const auto loudest = [&](qint64 from, qint64 to) {
            std::vector<qint16> samples((to - from) * file.sampleRate() / 1000);
            file.read(from * file.sampleRate() / 1000, samples);
            return std::ranges::max(samples);
        };

        QVERIFY(loudest(0, 400) > 1000);
        // The first cue has no silence before it and was checked above. For a threshold of 2500,
        // the samples from 2300 to 2550 must be silent and speech must be heard between 2550 and
        // 3000.
        for (const auto& cue : std::span(CaptionTimeline).subspan(1)) {
            QCOMPARE(loudest(cue.Threshold - 200, cue.Threshold + 50), 0);
            QVERIFY(loudest(cue.Threshold + 50, cue.Threshold + 500) > 1000);
        }
    }

    void scriptMatchesTheCaptionsAndLosesNoPhoneme()
    {
        // One line for each stretch between two pauses, without the stress marks.
        const auto plain = [](QString phonemes) {
            static const QRegularExpression pause(uR"(\]\][.,:?] ?)"_s);
            static const QRegularExpression marks(uR"(\[\[|[',])"_s);
            // Pauses have to be replaced first. A pause can contain a comma, and removing the
            // commas before that would leave it unrecognised.
            return phonemes.replace(pause, u"\n"_s).remove(marks);
        };
        // Script and captions are walked in step, and at() throws if the script has more rows than
        // there are captions.
        for (std::size_t row = 0; const Narration::ScriptRow& script : Narration::Script) {
            QCOMPARE(CaptionTimeline.at(row++).Line, script.line);
            const QString speech = QString::fromLatin1(script.speech);
            // -q keeps espeak-ng silent and -x makes it print the phonemes it understood. One that
            // it drops or changes shows up in the comparison.
            const auto spoken = run(u"espeak-ng"_s, u"-v ar -q -x"_s.split(u' ') << speech);
            QCOMPARE(plain(spoken.value_or(QString())), plain(speech));
        }
    }

    void installBringsTheRecordingAndAnEntryThatStartsTheProgram()
    {
        const QTemporaryDir folder;
        // The space, the dollar sign with a digit and the Arabic letters each need care in a
        // script or a desktop entry.
        const QString prefix = folder.filePath(u"my $5 دروس"_s);
        QVERIFY(run(u"cmake"_s, {u"--install"_s, buildPath(u"."), u"--prefix"_s, prefix}));
        QVERIFY(QFileInfo(prefix + u"/bin/kahbuz"_s).isExecutable());
        QVERIFY(readFile(prefix + u"/bin/kahbuz.wav"_s) == readFile(buildPath(u"bin/kahbuz.wav")));
        // In the entry the dollar sign carries two backslashes: the quoted argument needs one, and
        // the file's string format doubles it.
        QVERIFY(
            readFile(prefix + u"/share/applications/kahbuz.desktop"_s)
                .contains(uR"(Exec="%1/my \\$5 دروس/bin/kahbuz")"_s.arg(folder.path()).toUtf8()));
    }

    void ownRecordingIsInstalledButNeverOverAnother()
    {
        // The assets' install script, with another folder for the built program's, which may hold
        // someone's recording.
        const QTemporaryDir built;
        const QTemporaryDir target;
        const QString script =
            writeFile(built.filePath(u"install.cmake"_s),
                      readFile(buildPath(u"assets/cmake_install.cmake"))
                          .replace(buildPath(u"bin").toUtf8(), built.path().toUtf8()));
        // Returns the installed recording, or an empty array if cmake failed, which equals none of
        // the expected files. The definitions must stand before -P, or the script would not see
        // them.
        const auto install = [&] {
            const bool isDone =
                run(u"cmake"_s, {u"-DCMAKE_INSTALL_PREFIX="_s + target.path(),
                                 u"-Dinstalled_program_folder="_s + target.path(), u"-P"_s, script})
                    .has_value();
            return isDone ? readFile(target.filePath(u"kahbuz.wav"_s)) : QByteArray();
        };

        // Three installs into the same target. With no recording beside the built program the
        // generated one is installed, then someone's own replaces it, and finally another own one
        // must leave the first in place.
        QVERIFY(install() == readFile(m_generated));
        writeFile(built.filePath(u"kahbuz.wav"_s), silentWave(10));
        QVERIFY(install() == silentWave(10));
        writeFile(built.filePath(u"kahbuz.wav"_s), silentWave(20));
        QVERIFY(install() == silentWave(10));
    }

private:
    const QString m_generated = buildPath(u"assets/generated/kahbuz.wav");
};

QTEST_GUILESS_MAIN(NarrationTest)
#include "narrationtest.moc"
