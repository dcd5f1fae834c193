#include "wavefile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Multimedia {

namespace {

constexpr int MinimumSampleRate = 1000;
constexpr int MaximumSampleRate = 384000;

bool startsLikeWave(const QByteArray& header)
{
    return (header.startsWith("RIFF") || header.startsWith("RF64")) && header.endsWith("WAVE");
}

// By descriptor rather than by name, so that it is the same file every time. libsndfile gets a copy
// of its own, since it closes one that it fails on whatever it is told.
SNDFILE* startDecoding(const QFile& file, SF_INFO& format)
{
    lseek(file.handle(), 0, SEEK_SET);
    return sf_open_fd(fcntl(file.handle(), F_DUPFD_CLOEXEC, 0), SFM_READ, &format, SF_TRUE);
}

// libsndfile's own conversion would leave floating-point samples unscaled, or scan the whole file
// for its peak.
qint16 toSixteenBits(double sample)
{
    if (std::isnan(sample))
        return 0;
    return static_cast<qint16>(std::clamp(std::floor(sample * 32768), -32768.0, 32767.0));
}

} // namespace

WaveFile::WaveFile(const QString& path)
    : m_file(path)
    , m_identity(identityOf(path))
{
    m_failure = open();
}

qint64 WaveFile::length() const
{
    return (m_frameCount * 1000 + m_sampleRate - 1) / m_sampleRate;
}

bool WaveFile::isAt(const QString& path) const
{
    return identityOf(path) == m_identity;
}

void WaveFile::read(qint64 firstFrame, std::span<qint16> samples)
{
    std::ranges::fill(samples, 0);
    const qint64 wanted =
        std::min<qint64>(std::ssize(samples) / m_channelCount, m_frameCount - firstFrame);
    if (wanted <= 0 || !seek(firstFrame))
        return;

    std::vector<double> decoded(wanted * m_channelCount);
    const qint64 frames = sf_readf_double(m_decoder.get(), decoded.data(), wanted);
    m_nextFrame += frames;
    std::ranges::transform(std::span(decoded).first(frames * m_channelCount), samples.begin(),
                           toSixteenBits);
}

void WaveFile::CloseDecoder::operator()(SNDFILE* decoder) const
{
    sf_close(decoder);
}

WaveFile::Identity WaveFile::identityOf(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {static_cast<qint64>(status.st_dev), static_cast<qint64>(status.st_ino), status.st_size,
            status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

Failure WaveFile::open()
{
    const QFileInfo info(m_file);
    if (!info.exists())
        return Failure::Missing;
    if (info.isDir())
        return Failure::Folder;
    // Regular files only: opening a named pipe would wait for a writer for ever.
    if (!info.isFile() || !m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failure::Unreadable;
    if (m_file.size() == 0)
        return Failure::Empty;

    // libsndfile would try its decoders for two dozen other kinds of file on it.
    const QByteArray header = m_file.read(12);
    if (!startsLikeWave(header))
        return header.isEmpty() ? Failure::Unreadable : Failure::NotWave;

    SF_INFO format{};
    m_decoder.reset(startDecoding(m_file, format));
    if (!m_decoder)
        return Failure::NotWave;
    if (format.channels > 2 || format.samplerate < MinimumSampleRate ||
        format.samplerate > MaximumSampleRate) {
        return Failure::UnsupportedFormat;
    }
    m_sampleRate = format.samplerate;
    m_channelCount = format.channels;
    m_frameCount = format.frames;
    m_isSeekable = format.seekable;
    return m_frameCount > 0 ? Failure::None : Failure::Empty;
}

bool WaveFile::seek(qint64 frame)
{
    if (m_isSeekable) {
        if (frame != m_nextFrame)
            m_nextFrame = sf_seek(m_decoder.get(), frame, SEEK_SET);
        return frame == m_nextFrame;
    }

    // GSM can only be decoded from its start onwards.
    if (frame < m_nextFrame) {
        SF_INFO format{};
        m_decoder.reset(startDecoding(m_file, format));
        m_nextFrame = 0;
        // The file may have been written over since.
        if (format.channels != m_channelCount)
            m_decoder.reset();
    }
    std::array<short, 8192> skipped{};
    while (m_decoder && m_nextFrame < frame) {
        const qint64 frames = sf_readf_short(
            m_decoder.get(), skipped.data(),
            std::min<qint64>(frame - m_nextFrame, std::ssize(skipped) / m_channelCount));
        if (frames <= 0)
            return false;
        m_nextFrame += frames;
    }
    return m_decoder != nullptr;
}

} // namespace Multimedia
