#pragma once

#include "forms/dispatch.h"

namespace Components {

// The program's late-bound view of a multimedia control, which must outlive it. A call that the
// control refuses throws Forms::RuntimeError.
class MultimediaControl final
{
public:
    explicit MultimediaControl(Forms::Dispatch& control);

    void setDeviceType(const QString& deviceType);
    void setFileName(const QString& path);
    void setCommand(const QString& command);
    // Milliseconds from the start of the recording, read afresh.
    [[nodiscard]] qint32 PlaybackPosition() const;

    void onPositionTick(std::function<void()> handler);

private:
    Forms::Dispatch& m_control;
};

} // namespace Components
