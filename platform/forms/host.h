#pragma once

#include <QString>

namespace Forms {

// The OK button alone, no icon, modal to the application.
inline constexpr qint32 OkOnlyStyle = 0;
// The same with the stop icon.
inline constexpr qint32 CriticalStyle = 0x10;

struct Message
{
    QString prompt{};
    qint32 style = OkOnlyStyle;
    QString title{};
};

// What the runtime needs from the desktop. exit() is called at most once, and nothing after it.
class Host
{
public:
    virtual ~Host() = default;

    [[nodiscard]] virtual QString programFolder() const = 0;
    // Returns once the box is closed; events are delivered meanwhile.
    virtual void showMessageBox(const Message& message) = 0;
    // Leaves the message loop as soon as the current event is done.
    virtual void exit(int status) = 0;
};

} // namespace Forms
