// makenarration ESPEAK_NG SOX OUTPUT: speaks the script's lines, each within its own cue's span.

#include "narrationscript.h"

#include "lesson_window/captiontimeline.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Lesson::CaptionTimeline;

namespace {

// Rows and cues are paired by index alone, so the build stops when their counts differ.
static_assert(Narration::Script.size() == CaptionTimeline.size());

constexpr int SampleRate = 22050;
// Length of the whole track, and the end of the last line's span, which has no next cue to bound
// it.
constexpr int TotalMilliseconds = 131'000;
// The caption comes first, then the voice.
constexpr int LeadIn = 100;
// Silence kept free before the next cue.
constexpr int Breath = 250;
// Words a minute. A line is said as calmly as its cue allows.
constexpr int CalmPace = 125;
constexpr int FastestPace = 220;

struct Tools
{
    QString espeak;
    QString sox;
    QString scratchFile;
};

// Samples are 16-bit mono. Doubling last keeps the result even, so that no offset splits a sample:
// 350 ms gives 7717 samples and 15434 bytes. The arithmetic is widened because 131000 * 22050
// overflows a 32-bit int.
qsizetype bytesFor(int milliseconds)
{
    return qsizetype{milliseconds} * SampleRate / 1000 * 2;
}

// Waits without a time limit and throws with the program's error output if it cannot start,
// crashes or returns non-zero. Closing the write channel lets a program that reads its input see
// the end of it.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    }
    return process.readAllStandardOutput();
}

// The last "-" stands for standard output when trimming and for standard input when the track is
// written, so the same format serves both.
QStringList rawSamples()
{
    return u"-t raw -r %1 -c 1 -b 16 -e signed -"_s.arg(SampleRate).split(u' ');
}

// Rows count from 1 and `room` is in bytes. Paces are tried from 125 upwards in steps of 5, so the
// slowest that fits wins; if even 220 is too long, it throws.
QByteArray speak(const Tools& tools, std::size_t row, qsizetype room)
{
    const Narration::ScriptRow& script = Narration::Script[row - 1];
    const QString voice = script.speaker == Narration::Daughter ? u"ar+f4"_s : u"ar"_s;
    // -D: no dither, so that every build gives the same bytes.
    const QStringList trim =
        QStringList{u"-D"_s, tools.scratchFile} + rawSamples() +
        u"gain -n -3 silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse"_s.split(u' ');

    for (int pace = CalmPace; pace <= FastestPace; pace += 5) {
        run(tools.espeak, {u"-v"_s, voice, u"-s"_s, QString::number(pace), u"-w"_s,
                           tools.scratchFile, QString::fromLatin1(script.speech)});
        // The effects trim the leading silence, reverse, trim again and reverse back, so that
        // silence at neither end counts against the room.
        const QByteArray samples = run(tools.sox, trim);
        if (!samples.isEmpty() && samples.size() <= room)
            return samples;
    }
    throw std::runtime_error("cannot fit line " + std::to_string(row));
}

QByteArray narrate(const Tools& tools)
{
    QByteArray track(bytesFor(TotalMilliseconds), '\0');
    for (std::size_t row = 1; row <= CaptionTimeline.size(); ++row) {
        const int start = row == 1 ? 0 : CaptionTimeline[row - 1].Threshold + LeadIn;
        const int next =
            row < CaptionTimeline.size() ? CaptionTimeline[row].Threshold : TotalMilliseconds;
        // With thresholds 5000 and 8000, a line starts at 5100 and must end by 7750, which leaves
        // 2650 ms.
        const QByteArray line = speak(tools, row, bytesFor(next - Breath - start));
        // Overwrites as many bytes as the line has, so the track keeps its length and later
        // offsets stay right.
        track.replace(bytesFor(start), line.size(), line);
    }
    return track;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        qCritical("usage: makenarration ESPEAK_NG SOX OUTPUT");
        return EXIT_FAILURE;
    }

    const QTemporaryDir scratch;
    const Tools tools{arguments[1], arguments[2], scratch.filePath(u"line.wav"_s)};
    try {
        run(tools.sox, rawSamples() << arguments[3], narrate(tools));
    } catch (const std::runtime_error& error) {
        qCritical("makenarration: %s", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
