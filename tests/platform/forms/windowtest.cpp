/*
 * Checks three rules of a window built from a layout: its handle finds it only while it lives, a
 * control class it was not given is refused, and an ampersand in a button's text is shown rather
 * than taken for a shortcut mark.
 */
#include "forms/window.h"
#include "support/fakes.h"
#include "support/refusal.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Forms::RuntimeError;
using Forms::Window;

class WindowTest final : public QObject
{
    Q_OBJECT

private slots:
    void handleNamesALiveWindowOnly()
    {
        auto first = std::make_unique<Window>(Forms::FormLayout(), Forms::ControlClasses());
        const Forms::WindowHandle stale = first->handle();
        QCOMPARE(&Window::fromHandle(stale), first.get());

        // The second window keeps another one alive while the stale handle is tried; a reused
        // handle would find it instead.
        first.reset();
        const Window second({}, {});
        for (const Forms::WindowHandle handle : {stale, 0, -1}) {
            QCOMPARE(Testing::refusalOf([&] { std::ignore = Window::fromHandle(handle); }),
                     RuntimeError::InvalidWindowHandle);
        }
    }

    void unknownControlClassIsRefused()
    {
        QCOMPARE(
            Testing::refusalOf([] { Window({.controls = {{.controlClass = u"Nothing"}}}, {}); }),
            RuntimeError::CannotCreateControl);
    }

    void ampersandIsNoAccessKey()
    {
        Testing::FakeHost host;
        const Window window({.controls = {{.name = u"B"_s,
                                           .controlClass = Forms::CommandButtonClass,
                                           .text = u"R&D"_s}}},
                            Forms::Runtime(host).controlClasses());
        // Qt reads a single & as marking the next letter as the shortcut, so R&D must reach the
        // button as R&&D.
        QVERIFY(window.control<QPushButton>(u"B"_s).shortcut().isEmpty());
        QCOMPARE(window.control<QPushButton>(u"B"_s).text(), u"R&&D");
    }
};

QTEST_MAIN(WindowTest)
#include "windowtest.moc"
