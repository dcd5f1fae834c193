#pragma once

#include <QVariant>

#include <functional>

namespace Forms {

using DispatchId = qint32;

// The late-bound face of a component. Every call is made on the GUI thread, and a call that the
// component refuses throws RuntimeError; the defaults refuse everything.
class Dispatch
{
public:
    using EventSink = std::function<void(int eventIndex)>;

    virtual ~Dispatch() = default;

    [[nodiscard]] virtual QVariant get(DispatchId id) const;
    virtual void put(DispatchId id, const QVariant& value);
    virtual QVariant call(DispatchId id, const QVariantList& arguments);

    // Events raised before a sink is set are lost. The sink must not throw.
    void setEventSink(EventSink sink);

protected:
    void raiseEvent(int eventIndex) const;

private:
    EventSink m_eventSink;
};

} // namespace Forms
