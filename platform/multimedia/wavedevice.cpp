/*
 * Keeps the position as m_origin plus the time counted since by the output or, without sound, by
 * m_silentClock. halt() folds that sum into m_origin and run() counts on from there, so a command
 * that moves or stops the recording calls halt() first. The running ticker is itself the mark of
 * playing, and its timeouts look for the end and for a lost output.
 */
#include "wavedevice.h"

#include <algorithm>

namespace Multimedia {

namespace {
// A caption is never more than one frame of a 60 Hz screen behind the voice.
constexpr std::chrono::milliseconds TickInterval{16};
} // namespace

WaveDevice::WaveDevice(std::unique_ptr<SoundOutput> output)
    : m_output(std::move(output))
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(TickInterval);
    connect(&m_ticker, &QTimer::timeout, this, &WaveDevice::onTimeout);
}

WaveDevice::~WaveDevice()
{
    m_output->stop();
}

void WaveDevice::open(const QString& path)
{
    if (m_file && m_file->isAt(path))
        return;

    auto file = std::make_unique<WaveFile>(path);
    // Done whether or not the new file is good, so a failed open also closes the old recording.
    close(file->failure());
    if (file->failure() != Failure::None)
        return;
    m_file = std::move(file);
    emit changed();
}

void WaveDevice::close(Failure reason)
{
    // Must precede the reset: without a file length() is 0, and the output may still be reading
    // from it.
    halt();
    m_file.reset();
    m_failure = reason;
    if (std::exchange(m_origin, 0) != 0)
        announceJump();
    else
        emit changed();
}

void WaveDevice::play()
{
    if (!m_file || (isPlaying() && m_failure == Failure::None))
        return;
    halt();
    // halt() has just brought m_origin up to date, so this sees the true end.
    if (m_origin == length())
        m_origin = 0;
    run();
    announceJump();
}

void WaveDevice::pause()
{
    if (!isPlaying())
        return;
    halt();
    announceJump();
}

void WaveDevice::seek(qint64 position)
{
    if (!m_file)
        return;
    const bool wasPlaying = isPlaying();
    halt();
    m_origin = std::clamp<qint64>(position, 0, length());
    if (wasPlaying && m_origin < length())
        run();
    announceJump();
}

WaveDevice::State WaveDevice::state() const
{
    if (!m_file)
        return State::Closed;
    return isPlaying() ? State::Playing : State::Halted;
}

qint64 WaveDevice::position() const
{
    if (!isPlaying())
        return m_origin;
    const bool isSilent = m_failure == Failure::NoSoundOutput;
    // From an origin of 3000 with 1500 played, this is 4500. The limit is needed because the
    // output counts on through the silence past the end.
    return std::min(m_origin + (isSilent ? m_silentClock.elapsed() : m_output->played()), length());
}

void WaveDevice::run()
{
    // Asked anew every time, so a device that was plugged in meanwhile is used.
    if (m_output->start(*m_file, m_origin))
        m_failure = Failure::None;
    else
        continueSilently();
    m_ticker.start();
}

void WaveDevice::halt()
{
    // Read while the ticker still runs, or position() would return the old origin.
    m_origin = position();
    m_ticker.stop();
    m_output->stop();
}

void WaveDevice::continueSilently()
{
    // Read before m_failure changes, so that it still comes from the output's count. From run()
    // the ticker is stopped and the origin stays as it is.
    m_origin = position();
    m_output->stop();
    m_failure = Failure::NoSoundOutput;
    m_silentClock.start();
}

void WaveDevice::onTimeout()
{
    // Checked before the output, so one lost just at the end is not reported. pause() sends both
    // signals itself.
    if (position() == length()) {
        pause();
        return;
    }
    if (m_failure == Failure::None && !m_output->isRunning()) {
        continueSilently();
        emit changed();
    }
    emit positionTick();
}

void WaveDevice::announceJump()
{
    emit changed();
    emit positionTick();
}

} // namespace Multimedia
