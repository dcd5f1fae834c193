#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace Testing {

// A private PulseAudio with two devices, "speakers" and "headphones", and an ear on one of them.
class SoundServer final
{
public:
    static constexpr int SampleRate = 48'000;

    struct Frame
    {
        qint16 left = 0;
        qint16 right = 0;
    };

    ~SoundServer();

    // A test that needs the server is skipped if this is false. Under CI it never is.
    [[nodiscard]] static bool isExpected();
    // A stereo recording at the devices' rate whose every frame tells its place: the left sample
    // is the millisecond, the right one the frame within it, counted from 1.
    [[nodiscard]] static QByteArray tellingWave(int milliseconds);

    // For PULSE_SERVER. It stays the same across kill() and start().
    [[nodiscard]] QString address() const;

    // Listens to the speakers, which are the default device.
    [[nodiscard]] bool start();
    void kill();
    void setStalled(bool stalled);
    // Runs a command of PulseAudio's own command language.
    [[nodiscard]] bool command(const QString& line) const;

    // Forgets what was heard.
    [[nodiscard]] bool listenTo(const QString& device);
    // Everything but silence that has come out so far.
    const QList<Frame>& heard();
    // Of a telling recording, the millisecond that came out last; -1 if none has.
    [[nodiscard]] int lastHeard();

private:
    [[nodiscard]] QProcessEnvironment environment() const;

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_recorder;
    QList<Frame> m_heard;
};

// Freezes a process, as a busy machine would, or lets it go on.
void setStopped(const QProcess& process, bool stopped);

} // namespace Testing
