#pragma once

#include "forms/dispatch.h"
#include "forms/runtime.h"
#include "forms/window.h"
#include "shell/shell.h"

namespace Testing {

struct FakeHost final : Forms::Host
{
    [[nodiscard]] QString programFolder() const override { return folder; }

    void showMessageBox(const Forms::Message& message) override
    {
        messages.append(message);
        if (whileBoxIsOpen)
            whileBoxIsOpen();
    }

    void exit(int status) override { exits.append(status); }

    // Whether the program showed one error box, naming that number, and then ended.
    [[nodiscard]] bool failedWith(int number) const
    {
        return messages.size() == 1 && messages.first().prompt.contains(QString::number(number)) &&
               exits == QList{EXIT_FAILURE};
    }

    QString folder;
    std::function<void()> whileBoxIsOpen;
    QList<Forms::Message> messages;
    QList<int> exits;
};

struct FakeShell final : Desktop::Shell
{
    bool ShellExecuteA(qint32 parentWindow, const char* verb, const char* file,
                       const char* parameters, const char* directory, int showState) override
    {
        requests.append(QVariantList{parentWindow, QByteArray(verb), QByteArray(file),
                                     parameters == nullptr, directory == nullptr, showState});
        return false;
    }

    QList<QVariantList> requests;
};

// What the fake components were asked to do, in order, and how they answer.
struct Script
{
    // Entries read "MMControl1.23=open", "MMControl1.37?" or "Skin1.60020006(7) hidden".
    QStringList log;
    // One for each read; the last one stays.
    QVariantList answers{0};
    // The request whose log entry starts with this is refused.
    QString refused;
};

class FakeComponent final : public QWidget, public Forms::Dispatch
{
public:
    explicit FakeComponent(Script& script, QWidget* parent)
        : QWidget(parent)
        , m_script(script)
    {
    }

    static void install(Forms::Runtime& runtime, QStringView controlClass, Script& script)
    {
        runtime.registerControlClass(controlClass, [&script](const auto&, QWidget* container) {
            return new FakeComponent(script, container);
        });
    }

    [[nodiscard]] QVariant get(Forms::DispatchId id) const override
    {
        record(QStringLiteral("%1?").arg(id));
        return m_script.answers.size() > 1 ? m_script.answers.takeFirst()
                                           : m_script.answers.first();
    }

    void put(Forms::DispatchId id, const QVariant& value) override
    {
        record(QStringLiteral("%1=%2").arg(id).arg(value.toString()));
    }

    QVariant call(Forms::DispatchId id, const QVariantList& arguments) override
    {
        record(QStringLiteral("%1(%2) %3")
                   .arg(id, 0, 16)
                   .arg(QVariant(arguments).toStringList().join(u','),
                        window()->isVisible() ? u"shown" : u"hidden"));
        return {};
    }

    using Dispatch::raiseEvent;

private:
    void record(const QString& request) const
    {
        m_script.log.append(objectName() + u'.' + request);
        if (!m_script.refused.isEmpty() && m_script.log.last().startsWith(m_script.refused))
            throw Forms::RuntimeError(Forms::RuntimeError::InvalidPropertyValue);
    }

    Script& m_script;
};

// The log entry of a skin being attached to the window before it is shown.
inline QString skinAttachedTo(Forms::WindowHandle handle)
{
    return QStringLiteral("Skin1.60020006(%1) hidden").arg(handle);
}

} // namespace Testing
