#pragma once

#include "soundoutput.h"
#include "wavefile.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace Multimedia {

// The "waveaudio" device: one open recording, its state and its position in milliseconds. With
// nothing open, every command but open() does nothing.
class WaveDevice final : public QObject
{
    Q_OBJECT

public:
    enum class State { Closed, Halted, Playing };

    explicit WaveDevice(std::unique_ptr<SoundOutput> output);
    ~WaveDevice() override;

    // Leaves the recording as it is when `path` leads to the file that is already open.
    void open(const QString& path);
    // `reason` stays as the device's failure.
    void close(Failure reason = Failure::None);
    // From the start when the recording has played to its end. While it runs silently, tries the
    // output again.
    void play();
    void pause();
    // Keeps playing if it was, unless `position` is the end.
    void seek(qint64 position);

    [[nodiscard]] State state() const;
    [[nodiscard]] Failure failure() const { return m_failure; }
    [[nodiscard]] qint64 position() const;
    [[nodiscard]] qint64 length() const { return m_file ? m_file->length() : 0; }

signals:
    // The state or the failure may have changed, or the position has jumped.
    void changed();
    // Steadily while playing, and once after a jump or a halt.
    void positionTick();

private:
    [[nodiscard]] bool isPlaying() const { return m_ticker.isActive(); }
    void run();
    void halt();
    void continueSilently();
    void onTimeout();
    void announceJump();

    std::unique_ptr<WaveFile> m_file;
    std::unique_ptr<SoundOutput> m_output;
    Failure m_failure = Failure::None;
    // The position while halted; while playing, the one that the output or the clock counts from.
    qint64 m_origin = 0;
    QElapsedTimer m_silentClock;
    QTimer m_ticker;
};

} // namespace Multimedia
