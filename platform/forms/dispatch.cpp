/*
 * Refuses any member that a component does not override, and passes events to a single replaceable
 * sink.
 */
#include "dispatch.h"

#include "runtimeerror.h"

namespace Forms {

QVariant Dispatch::get(DispatchId) const
{
    throw RuntimeError(RuntimeError::NoSuchMember);
}

void Dispatch::put(DispatchId, const QVariant&)
{
    throw RuntimeError(RuntimeError::NoSuchMember);
}

QVariant Dispatch::call(DispatchId, const QVariantList&)
{
    throw RuntimeError(RuntimeError::NoSuchMember);
}

void Dispatch::setEventSink(EventSink sink)
{
    m_eventSink = std::move(sink);
}

void Dispatch::raiseEvent(int eventIndex) const
{
    // Calling an empty std::function would throw.
    if (m_eventSink)
        m_eventSink(eventIndex);
}

} // namespace Forms
