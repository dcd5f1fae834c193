#pragma once

#include "failure.h"

#include <QFile>

#include <span>

namespace Multimedia {

// A RIFF/WAVE recording, mono or stereo, of integer or floating-point samples. It is read piece by
// piece, so its length costs no memory.
class WaveFile final
{
public:
    // Checks the whole structure at once. Nothing but failure() means anything if that fails.
    explicit WaveFile(const QString& path);

    [[nodiscard]] Failure failure() const { return m_failure; }
    [[nodiscard]] int sampleRate() const { return m_sampleRate; }
    [[nodiscard]] int channelCount() const { return m_channelCount; }
    [[nodiscard]] qint64 frameCount() const { return m_frameCount; }
    // In milliseconds, rounded up.
    [[nodiscard]] qint64 length() const;

    // Fills `samples` with interleaved 16-bit frames from `firstFrame` on, and with silence where
    // the recording has none.
    void read(qint64 firstFrame, std::span<qint16> samples);

private:
    Failure open();
    Failure readChunks();
    Failure readFormat(const QByteArray& chunk);
    Failure locateSamples(qint64 offset, qint64 declaredSize);
    [[nodiscard]] qint16 decode(const char* sample) const;
    [[nodiscard]] int frameSize() const { return m_sampleSize * m_channelCount; }

    QFile m_file;
    int m_sampleRate = 0;
    int m_channelCount = 0;
    int m_sampleSize = 0;
    bool m_isFloat = false;
    qint64 m_dataOffset = 0;
    qint64 m_frameCount = 0;
    Failure m_failure = Failure::None;
};

} // namespace Multimedia
