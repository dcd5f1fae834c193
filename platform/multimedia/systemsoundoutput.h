#pragma once

#include "soundoutput.h"

#include <memory>

namespace Multimedia {

// The default device of the sound server, PulseAudio or PipeWire. Every start() connects anew, so
// it finds the server and the default device of that moment, and the program's start-up touches
// neither.
//
// The server's answers arrive through GLib's main context, which Qt's event loop dispatches.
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
    class Playback;
    std::unique_ptr<Playback> m_playback;
};

} // namespace Multimedia
