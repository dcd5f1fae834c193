#pragma once

#include "soundoutput.h"

#include <memory>

class QAudioSink;
class QIODevice;

namespace Multimedia {

// The system's default sound device. It is not touched before the first start(), which keeps the
// sound server out of the program's start-up.
class SystemSoundOutput final : public SoundOutput
{
public:
    SystemSoundOutput();
    ~SystemSoundOutput() override;

    bool start(WaveFile& file, qint64 position) override;
    void stop() override;
    [[nodiscard]] qint64 played() const override;
    [[nodiscard]] bool isRunning() const override;

private:
    std::unique_ptr<QIODevice> m_samples;
    std::unique_ptr<QAudioSink> m_sink;
    mutable qint64 m_played = 0;
};

} // namespace Multimedia
