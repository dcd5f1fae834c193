/*
 * Forwards typed calls to a late-bound control as property puts and gets, and narrows its events
 * to one callback.
 */
#include "multimediacontrol.h"

#include "forms/conversion.h"
#include "multimedia/mmcontrol.h"

using Multimedia::MMControl;

namespace Components {

MultimediaControl::MultimediaControl(Forms::Dispatch& control)
    : m_control(control)
{
}

void MultimediaControl::setDeviceType(const QString& deviceType)
{
    m_control.put(MMControl::DeviceType, deviceType);
}

void MultimediaControl::setFileName(const QString& path)
{
    m_control.put(MMControl::FileName, path);
}

void MultimediaControl::setCommand(const QString& command)
{
    m_control.put(MMControl::Command, command);
}

qint32 MultimediaControl::PlaybackPosition() const
{
    // The conversion throws TypeMismatch or Overflow if the value does not fit a 32-bit number.
    return Forms::toInt32(m_control.get(MMControl::PlaybackPosition));
}

void MultimediaControl::onPositionTick(std::function<void()> handler)
{
    // The sink owns the handler, and setting another replaces it; other events are dropped.
    m_control.setEventSink([onTick = std::move(handler)](int eventIndex) {
        if (eventIndex == MMControl::PositionTick)
            onTick();
    });
}

} // namespace Components
