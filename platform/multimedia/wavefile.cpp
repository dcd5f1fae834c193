#include "wavefile.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Multimedia {

namespace {

constexpr int RiffHeaderSize = 12;
constexpr int ChunkHeaderSize = 8;
constexpr int PlainFormatSize = 16;
constexpr int ExtensibleFormatSize = 40;

constexpr quint16 PcmTag = 1;
constexpr quint16 FloatTag = 3;
constexpr quint16 ExtensibleTag = 0xFFFE;

constexpr quint32 MinimumSampleRate = 1000;
constexpr quint32 MaximumSampleRate = 384000;

// Gigabytes of zeros read as an endless row of empty chunks, and walking it would freeze the
// window.
constexpr int MaximumChunkCount = 1024;

// A recorder that writes to a pipe cannot go back to fill in the size, and leaves one this large.
constexpr qint64 UnknownSize = 0x7FFF0000;

template <typename Number>
Number numberAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<Number>(bytes.constData() + offset);
}

qint16 fromFloat(double sample)
{
    if (std::isnan(sample))
        return 0;
    return static_cast<qint16>(std::clamp(sample, -1.0, 1.0) * std::numeric_limits<qint16>::max());
}

} // namespace

WaveFile::WaveFile(const QString& path)
    : m_file(path)
{
    m_failure = open();
}

qint64 WaveFile::length() const
{
    return (m_frameCount * 1000 + m_sampleRate - 1) / m_sampleRate;
}

void WaveFile::read(qint64 firstFrame, std::span<qint16> samples)
{
    std::ranges::fill(samples, 0);
    const qint64 frames =
        std::min<qint64>(std::ssize(samples) / m_channelCount, m_frameCount - firstFrame);
    if (frames <= 0 || !m_file.seek(m_dataOffset + firstFrame * frameSize()))
        return;

    const QByteArray bytes = m_file.read(frames * frameSize());
    for (qsizetype i = 0; i < bytes.size() / m_sampleSize; ++i)
        samples[i] = decode(bytes.constData() + i * m_sampleSize);
}

Failure WaveFile::open()
{
    const QFileInfo info(m_file);
    if (!info.exists())
        return Failure::Missing;
    if (info.isDir())
        return Failure::Folder;
    // Regular files only: opening a named pipe would wait for a writer for ever.
    if (!info.isFile() || !m_file.open(QIODevice::ReadOnly))
        return Failure::Unreadable;
    if (m_file.size() == 0)
        return Failure::Empty;

    const QByteArray header = m_file.read(RiffHeaderSize);
    if (header.isEmpty())
        return Failure::Unreadable;
    if (!header.startsWith("RIFF"))
        return Failure::NotWave;
    if (header.size() < RiffHeaderSize)
        return Failure::Truncated;
    return header.endsWith("WAVE") ? readChunks() : Failure::NotWave;
}

Failure WaveFile::readChunks()
{
    for (int i = 0; i < MaximumChunkCount; ++i) {
        const QByteArray header = m_file.read(ChunkHeaderSize);
        if (header.size() < ChunkHeaderSize)
            return Failure::Truncated;
        const qint64 offset = m_file.pos();
        const qint64 size = numberAt<quint32>(header, 4);

        if (header.startsWith("data"))
            return locateSamples(offset, size);
        if (offset + size > m_file.size())
            return Failure::Truncated;
        if (header.startsWith("fmt ")) {
            const Failure failure =
                readFormat(m_file.read(std::min<qint64>(size, ExtensibleFormatSize)));
            if (failure != Failure::None)
                return failure;
        }
        // Chunks are padded to an even size.
        if (!m_file.seek(offset + size + size % 2))
            return Failure::Unreadable;
    }
    return Failure::NotWave;
}

Failure WaveFile::readFormat(const QByteArray& chunk)
{
    if (chunk.size() < PlainFormatSize)
        return Failure::NotWave;

    auto tag = numberAt<quint16>(chunk, 0);
    if (tag == ExtensibleTag && chunk.size() == ExtensibleFormatSize)
        tag = numberAt<quint16>(chunk, 24);
    const auto channels = numberAt<quint16>(chunk, 2);
    const auto rate = numberAt<quint32>(chunk, 4);
    const auto blockSize = numberAt<quint16>(chunk, 12);
    const auto bits = numberAt<quint16>(chunk, 14);

    const bool isPcm = tag == PcmTag && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    m_isFloat = tag == FloatTag && (bits == 32 || bits == 64);
    if (!(isPcm || m_isFloat) || channels < 1 || channels > 2 || blockSize != channels * bits / 8 ||
        rate < MinimumSampleRate || rate > MaximumSampleRate) {
        return Failure::UnsupportedFormat;
    }

    m_channelCount = channels;
    m_sampleRate = static_cast<int>(rate);
    m_sampleSize = bits / 8;
    return Failure::None;
}

Failure WaveFile::locateSamples(qint64 offset, qint64 declaredSize)
{
    if (m_sampleRate == 0)
        return Failure::NotWave;
    const qint64 available = m_file.size() - offset;
    if (declaredSize > available && declaredSize < UnknownSize)
        return Failure::Truncated;

    m_dataOffset = offset;
    m_frameCount = std::min(declaredSize, available) / frameSize();
    return m_frameCount > 0 ? Failure::None : Failure::Empty;
}

qint16 WaveFile::decode(const char* sample) const
{
    if (m_isFloat) {
        return fromFloat(m_sampleSize == sizeof(float) ? qFromLittleEndian<float>(sample)
                                                       : qFromLittleEndian<double>(sample));
    }
    // 8-bit samples alone are unsigned.
    if (m_sampleSize == 1)
        return static_cast<qint16>((static_cast<quint8>(*sample) - 128) * 256);
    return qFromLittleEndian<qint16>(sample + m_sampleSize - 2);
}

} // namespace Multimedia
