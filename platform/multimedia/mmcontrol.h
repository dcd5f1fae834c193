#pragma once

#include "buttonstrip.h"
#include "wavedevice.h"

#include "forms/dispatch.h"
#include "forms/units.h"

namespace Multimedia {

// The multimedia control. Put DeviceType and FileName, then the Command "open", then any other.
//
// Commands, in any letter case: open, close, play, pause, stop, prev, next, back, step, record and
// eject. One that fails throws nothing: the control keeps the failure and shows it on its strip.
class MMControl final : public QWidget, public Forms::Dispatch
{
    Q_OBJECT

public:
    enum Member : Forms::DispatchId {
        DeviceType = 21,
        FileName = 22,
        Command = 23,
        PlaybackPosition = 37,
    };
    enum Event { PositionTick = 37 };

    explicit MMControl(Forms::Extent extent, std::unique_ptr<SoundOutput> output,
                       QWidget* parent = nullptr);

    [[nodiscard]] QVariant get(Forms::DispatchId id) const override;
    void put(Forms::DispatchId id, const QVariant& value) override;

    [[nodiscard]] Failure failure() const { return m_device.failure(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void execute(const QString& command);
    void open();
    void updateStrip();

    WaveDevice m_device;
    ButtonStrip* m_strip = nullptr;
    QString m_deviceType;
    QString m_fileName;
    // The file of the last "open", which is the one that a failure is about.
    QString m_path;
};

} // namespace Multimedia
