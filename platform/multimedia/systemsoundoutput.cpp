#include "systemsoundoutput.h"

#include "wavefile.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <cstring>
#include <vector>

namespace Multimedia {

namespace {

// The sink is fed from the GUI thread; this much sound rides out the loading of a window.
constexpr qint64 BufferMicroseconds = 250'000;

// Never ends, so that the sink's clock runs through the last sample instead of going idle before
// it.
class SampleStream final : public QIODevice
{
public:
    explicit SampleStream(WaveFile& file, qint64 firstFrame)
        : m_file(file)
        , m_nextFrame(firstFrame)
    {
        open(ReadOnly | Unbuffered);
    }

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 frameSize = m_file.channelCount() * qint64{sizeof(qint16)};
        const qint64 frames = maxSize / frameSize;
        if (frames == 0)
            return 0;
        m_buffer.resize(frames * m_file.channelCount());
        m_file.read(m_nextFrame, m_buffer);
        m_nextFrame += frames;
        std::memcpy(data, m_buffer.data(), frames * frameSize);
        return frames * frameSize;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    WaveFile& m_file;
    qint64 m_nextFrame = 0;
    std::vector<qint16> m_buffer;
};

} // namespace

SystemSoundOutput::SystemSoundOutput() = default;

SystemSoundOutput::~SystemSoundOutput()
{
    stop();
}

bool SystemSoundOutput::start(WaveFile& file, qint64 position)
{
    stop();
    m_played = 0;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    QAudioFormat format;
    format.setSampleRate(file.sampleRate());
    format.setChannelCount(file.channelCount());
    format.setSampleFormat(QAudioFormat::Int16);

    m_samples = std::make_unique<SampleStream>(file, position * file.sampleRate() / 1000);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
    m_sink->start(m_samples.get());
    return isRunning();
}

void SystemSoundOutput::stop()
{
    // reset() drops what is buffered, so the voice stops with the click.
    if (m_sink)
        m_sink->reset();
    m_sink.reset();
    m_samples.reset();
}

qint64 SystemSoundOutput::played() const
{
    // Interpolated by the sink from the server's last report, with no round trip. A sink that has
    // lost its device answers 0.
    m_played = std::max(m_played, m_sink->processedUSecs() / 1000);
    return m_played;
}

bool SystemSoundOutput::isRunning() const
{
    return m_sink->state() != QAudio::StoppedState;
}

} // namespace Multimedia
