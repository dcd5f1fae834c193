#include "systemsoundoutput.h"

#include "wavefile.h"

#include <QCoreApplication>
#include <QTimer>

#include <pulse/glib-mainloop.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace Multimedia {

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::microseconds;

// The stream is fed from the GUI thread, this much at a time and with as much again in hand, which
// rides out the loading of a window.
constexpr Microseconds Refill = 250ms;
// What the device holds may be beyond recall at a pause, and is then heard twice. PipeWire
// rounds it down to a power of two frames, so any less is 6 ms, which drops out on a busy machine.
constexpr Microseconds DeviceLatency = 12ms;

// Waiting is counted in checks rather than timed, so that the time in which this program itself
// stood still is not held against the server.
constexpr auto CheckInterval = 250ms;
constexpr int ChecksForAnAnswer = 1750ms / CheckInterval;
// An idle device may take seconds to wake. A suspended one never does, though its server answers.
constexpr int ChecksForProgress = 5s / CheckInterval;

} // namespace

// One connection with one stream. They end together, because libpulse cannot withdraw a stream
// that the server has not confirmed yet.
class SystemSoundOutput::Playback final
{
public:
    explicit Playback(WaveFile& file, qint64 position);
    ~Playback();

    [[nodiscard]] Microseconds played() const;
    [[nodiscard]] bool isRunning() const;

private:
    void openStream();
    void feed(std::size_t bytes);
    void takeTiming();
    void check();
    [[nodiscard]] Microseconds durationOf(qint64 bytes) const;
    [[nodiscard]] quint32 bytesFor(Microseconds duration) const;

    WaveFile& m_file;
    pa_sample_spec m_format{};
    qint64 m_nextFrame = 0;
    qint64 m_bytesWritten = 0;

    pa_glib_mainloop* m_loop = pa_glib_mainloop_new(nullptr);
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;

    QTimer m_watchdog;
    int m_checksSinceAnswer = 0;
    int m_checksSinceProgress = 0;

    // When the first sample was or will be heard, going by the server's last report. Empty while
    // the stream stands still.
    std::optional<Clock::time_point> m_beginning;
    mutable Microseconds m_played{0};
};

SystemSoundOutput::Playback::Playback(WaveFile& file, qint64 position)
    : m_file(file)
    , m_format{PA_SAMPLE_S16NE, static_cast<quint32>(file.sampleRate()),
               static_cast<quint8>(file.channelCount())}
    , m_nextFrame(position * file.sampleRate() / 1000)
    , m_context(pa_context_new(pa_glib_mainloop_get_api(m_loop),
                               qUtf8Printable(QCoreApplication::applicationName())))
{
    if (!m_context)
        return;
    pa_context_set_state_callback(
        m_context,
        [](pa_context* context, void* self) {
            if (pa_context_get_state(context) == PA_CONTEXT_READY)
                static_cast<Playback*>(self)->openStream();
        },
        this);
    // Spawning a server would mean waiting for it. A failure shows in the context's state.
    pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);

    m_watchdog.callOnTimeout([this] { check(); });
    m_watchdog.start(CheckInterval);
}

SystemSoundOutput::Playback::~Playback()
{
    // The server drops what it has buffered, so the voice stops with the click.
    if (m_context) {
        pa_context_disconnect(m_context);
        if (m_stream)
            pa_stream_unref(m_stream);
        pa_context_unref(m_context);
    }
    pa_glib_mainloop_free(m_loop);
}

Microseconds SystemSoundOutput::Playback::played() const
{
    if (m_beginning) {
        const auto elapsed = std::chrono::duration_cast<Microseconds>(Clock::now() - *m_beginning);
        m_played = std::clamp(elapsed, m_played, durationOf(m_bytesWritten));
    }
    return m_played;
}

bool SystemSoundOutput::Playback::isRunning() const
{
    if (!m_context || m_checksSinceAnswer >= ChecksForAnAnswer ||
        m_checksSinceProgress >= ChecksForProgress)
        return false;
    return m_stream ? PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))
                    : PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
}

void SystemSoundOutput::Playback::openStream()
{
    m_stream = pa_stream_new(m_context, qUtf8Printable(QCoreApplication::applicationName()),
                             &m_format, nullptr);
    if (!m_stream)
        return;
    pa_stream_set_write_callback(
        m_stream,
        [](pa_stream*, std::size_t bytes, void* self) {
            static_cast<Playback*>(self)->feed(bytes);
        },
        this);
    pa_stream_set_latency_update_callback(
        m_stream, [](pa_stream*, void* self) { static_cast<Playback*>(self)->takeTiming(); }, this);

    // The server gives the device what is left of the buffer after two refills.
    constexpr auto ServersChoice = static_cast<quint32>(-1);
    const pa_buffer_attr buffer{
        .maxlength = ServersChoice,
        .tlength = bytesFor(2 * Refill + DeviceLatency),
        .prebuf = ServersChoice,
        .minreq = bytesFor(Refill),
        .fragsize = ServersChoice,
    };
    pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_AUTO_TIMING_UPDATE, nullptr,
                               nullptr);
}

void SystemSoundOutput::Playback::feed(std::size_t bytes)
{
    m_checksSinceAnswer = m_checksSinceProgress = 0;
    // The stream has run dry, so the clock is ahead of the sound until the next report.
    if (played() == durationOf(m_bytesWritten))
        m_beginning.reset();

    // There is no end to it, so that the clock runs on through the last sample.
    const std::size_t frames = bytes / pa_frame_size(&m_format);
    std::vector<qint16> samples(frames * m_format.channels);
    m_file.read(m_nextFrame, samples);
    const auto block = std::as_bytes(std::span(samples));
    if (block.empty() ||
        pa_stream_write(m_stream, block.data(), block.size(), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        return;
    }
    m_nextFrame += static_cast<qint64>(frames);
    m_bytesWritten += std::ssize(block);
}

// libpulse's own interpolation is of no use here: it runs on through a stall and a dry stream.
void SystemSoundOutput::Playback::takeTiming()
{
    m_checksSinceAnswer = 0;
    const pa_timing_info* timing = pa_stream_get_timing_info(m_stream);
    if (!timing || timing->read_index_corrupt)
        return;
    if (!timing->playing) {
        m_beginning.reset();
        return;
    }
    const Microseconds age(pa_timeval_age(&timing->timestamp));
    const Microseconds heard = durationOf(timing->read_index) - Microseconds(timing->sink_usec);
    m_beginning = Clock::now() - age - heard;
}

void SystemSoundOutput::Playback::check()
{
    ++m_checksSinceAnswer;
    // A refill is overdue, so ask whether the server is still there.
    if (++m_checksSinceProgress > 2 && m_stream) {
        if (pa_operation* question = pa_stream_update_timing_info(m_stream, nullptr, nullptr))
            pa_operation_unref(question);
    }
}

Microseconds SystemSoundOutput::Playback::durationOf(qint64 bytes) const
{
    return Microseconds(pa_bytes_to_usec(std::max<qint64>(bytes, 0), &m_format));
}

quint32 SystemSoundOutput::Playback::bytesFor(Microseconds duration) const
{
    return static_cast<quint32>(pa_usec_to_bytes(duration.count(), &m_format));
}

SystemSoundOutput::SystemSoundOutput() = default;

SystemSoundOutput::~SystemSoundOutput() = default;

bool SystemSoundOutput::start(WaveFile& file, qint64 position)
{
    stop();
    m_playback = std::make_unique<Playback>(file, position);
    return isRunning();
}

void SystemSoundOutput::stop()
{
    m_playback.reset();
}

qint64 SystemSoundOutput::played() const
{
    return m_playback->played() / 1ms;
}

bool SystemSoundOutput::isRunning() const
{
    return m_playback && m_playback->isRunning();
}

} // namespace Multimedia
