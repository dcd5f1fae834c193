#pragma once

#include "failure.h"

#include <QFile>

#include <array>
#include <memory>
#include <span>

struct sf_private_tag;

namespace Multimedia {

// A WAV recording, mono or stereo, in any encoding that libsndfile decodes. It is read piece by
// piece, so its length costs no memory. One that is cut short ends where it is cut.
class WaveFile final
{
public:
    // Nothing but failure() means anything if the file cannot be played.
    explicit WaveFile(const QString& path);

    [[nodiscard]] Failure failure() const { return m_failure; }
    [[nodiscard]] int sampleRate() const { return m_sampleRate; }
    [[nodiscard]] int channelCount() const { return m_channelCount; }
    [[nodiscard]] qint64 frameCount() const { return m_frameCount; }
    // In milliseconds, rounded up.
    [[nodiscard]] qint64 length() const;
    // Whether `path` leads to this very file, unchanged since it was opened.
    [[nodiscard]] bool isAt(const QString& path) const;

    // Fills `samples` with interleaved 16-bit frames from `firstFrame` on, and with silence where
    // the recording has none.
    void read(qint64 firstFrame, std::span<qint16> samples);

private:
    using Identity = std::array<qint64, 5>;
    struct CloseDecoder
    {
        void operator()(sf_private_tag* decoder) const;
    };

    [[nodiscard]] static Identity identityOf(const QString& path);
    Failure open();
    bool seek(qint64 frame);

    QFile m_file;
    Identity m_identity{};
    std::unique_ptr<sf_private_tag, CloseDecoder> m_decoder;
    int m_sampleRate = 0;
    int m_channelCount = 0;
    qint64 m_frameCount = 0;
    bool m_isSeekable = false;
    qint64 m_nextFrame = 0;
    Failure m_failure = Failure::None;
};

} // namespace Multimedia
