#pragma once

#include <QtGlobal>

namespace Multimedia {

class WaveFile;

// Where a recording is heard. Order of calls: start(); if it succeeded, any number of played() and
// isRunning(); stop(); and so on again. stop() is harmless at any time. No call waits for the
// device or runs the event loop.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Plays from `position` milliseconds on, and silence past the end. `file` must stay open until
    // stop(). Returns false when it is plain at once that there is nothing to play on; otherwise
    // that shows later, in isRunning().
    virtual bool start(WaveFile& file, qint64 position) = 0;
    virtual void stop() = 0;

    // The milliseconds heard since start(). Cheap, and never goes back, even once the device is
    // lost.
    [[nodiscard]] virtual qint64 played() const = 0;
    // False once the device is lost or has stopped answering.
    [[nodiscard]] virtual bool isRunning() const = 0;
};

} // namespace Multimedia
