/*
 * Runs a PulseAudio daemon and a recorder as child processes inside a temporary home folder.
 * start() brings up the daemon, waits until it takes commands and then has listenTo() attach the
 * recorder to a device's monitor. From there heard() collects the recorder's output into frames,
 * which can be matched against a recording from tellingWave().
 */
#include "soundserver.h"

#include "files.h"

#include <QStandardPaths>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace Testing {

namespace {

// In milliseconds, and granted to each wait separately.
constexpr int Patience = 20'000;

void end(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

} // namespace

SoundServer::~SoundServer()
{
    kill();
}

bool SoundServer::isExpected()
{
    return qEnvironmentVariableIsSet("CI") ||
           !QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty();
}

QByteArray SoundServer::tellingWave(int milliseconds)
{
    QByteArray samples;
    // At 48 frames a millisecond, right runs from 1 to 48. It is never 0, so heard() does not
    // mistake even the frames of millisecond 0 for silence. As left is a qint16, the length must
    // not exceed 32767.
    for (Frame frame; frame.left < milliseconds; ++frame.left) {
        for (frame.right = 1; frame.right <= SampleRate / 1000; ++frame.right)
            samples.append(reinterpret_cast<const char*>(&frame), sizeof frame);
    }
    return wave({.channels = 2, .rate = SampleRate}, samples);
}

QString SoundServer::address() const
{
    return u"unix:"_s + m_home.filePath(u"pulse/native"_s);
}

bool SoundServer::start()
{
    // A device that rewinds takes back sound that its monitor has already passed on.
    const QString device =
        u"--load=module-null-sink format=s16le channels=2 rate=%1 norewinds=1 sink_name="_s.arg(
            SampleRate);
    m_server.setProcessEnvironment(environment());
    m_server.start(u"pulseaudio"_s, {u"-n"_s, u"--exit-idle-time=-1"_s, device + u"speakers"_s,
                                     device + u"headphones"_s, u"--load=module-cli-protocol-unix"_s,
                                     u"--load=module-native-protocol-unix auth-anonymous=1"_s});
    // The command socket is made before the other one, but answers only once both are there.
    return m_server.waitForStarted() &&
           QTest::qWaitFor([&] { return QFile::exists(m_home.filePath(u"pulse/cli"_s)); },
                           Patience) &&
           QTest::qWaitFor([&] { return command(u"set-default-sink speakers"_s); }, Patience) &&
           listenTo(u"speakers"_s);
}

void SoundServer::kill()
{
    end(m_recorder);
    end(m_server);
    // Leftover sockets would satisfy the next start() before its server is ready. The home folder
    // itself stays, which keeps address() unchanged.
    QDir(m_home.filePath(u"pulse"_s)).removeRecursively();
}

void SoundServer::setStalled(bool stalled)
{
    setStopped(m_server, stalled);
}

bool SoundServer::command(const QString& line) const
{
    QProcess pacmd;
    pacmd.setProcessEnvironment(environment());
    pacmd.start(u"pacmd"_s, line.split(u' '));
    // Any output counts as failure besides a bad exit code, so only commands that print nothing on
    // success can return true.
    return pacmd.waitForFinished() && pacmd.exitCode() == 0 && pacmd.readAll().isEmpty();
}

bool SoundServer::listenTo(const QString& device)
{
    // A running QProcess cannot be started again, so the old recorder has to end first.
    end(m_recorder);
    m_heard.clear();
    m_recorder.setProcessEnvironment(environment());
    m_recorder.start(
        u"parec"_s,
        u"-d %1.monitor --format=s16le --channels=2 --rate=%2 --latency-msec=10"_s.arg(device)
            .arg(SampleRate)
            .split(u' '));
    // The first bytes, even if silent, show that recording has begun, so sound played after this
    // is not missed.
    return m_recorder.waitForReadyRead(Patience);
}

const QList<SoundServer::Frame>& SoundServer::heard()
{
    // Takes whole frames of 4 bytes only: of 10 waiting bytes, 2 remain for the next call.
    // QProcess receives data while events are processed, so a caller that polls must let the event
    // loop run.
    for (Frame frame; m_recorder.bytesAvailable() >= qint64{sizeof frame};) {
        m_recorder.read(reinterpret_cast<char*>(&frame), sizeof frame);
        if (frame.left != 0 || frame.right != 0)
            m_heard.append(frame);
    }
    return m_heard;
}

int SoundServer::lastHeard()
{
    return heard().isEmpty() ? -1 : m_heard.last().left;
}

QProcessEnvironment SoundServer::environment() const
{
    // Starts out empty, so the children inherit no other variables. Both folders point to the
    // temporary home, which puts the sockets under its "pulse" folder, where address() and start()
    // look for them.
    QProcessEnvironment environment;
    for (const QString& name : {u"HOME"_s, u"XDG_RUNTIME_DIR"_s})
        environment.insert(name, m_home.path());
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
    return environment;
}

void setStopped(const QProcess& process, bool stopped)
{
    // 0, the id of a process that has ended, would signal the whole process group.
    if (process.processId() > 0)
        ::kill(static_cast<pid_t>(process.processId()), stopped ? SIGSTOP : SIGCONT);
}

} // namespace Testing
