/*
 * Runs the whole program, from start() to the exit code of the message loop, and drives it by
 * clicking its buttons by name. init() gives each test a new desktop host, and the test then
 * builds its program on that host or on a fake one. Modal message boxes block the code that opens
 * them, so an answer has to be queued with onMessageBox() before the step that brings up the box.
 */
#include "app/program.h"
#include "forms/desktophost.h"
#include "lesson_window/captiontimeline.h"
#include "skin/skinlabel.h"
#include "support/fakes.h"
#include "support/files.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Testing;
using Lesson::CaptionTimeline;

namespace {

// Clicks directly, without the event queue, so the button's handler has finished when this
// returns. A handler that opens a modal box therefore keeps the caller waiting until the box is
// answered.
void click(App::Program& program, QStringView button)
{
    program.Form1().get().window().control<QPushButton>(button.toString()).click();
}

// Calls `answer` as soon as a message box is open.
void onMessageBox(const std::function<void(QMessageBox&)>& answer)
{
    // A zero timer also fires inside the nested event loop of a modal box. Until a box is active
    // the function queues itself again, so it may be called long before the box appears.
    QTimer::singleShot(0, qApp, [answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(*box);
        else
            onMessageBox(answer);
    });
}

} // namespace

// The program with its real components; every test has an application of its own.
class ProgramTest final : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desktop.emplace("programtest"); }
    void cleanup() { m_desktop.reset(); }

    void captionFollowsTheNarration()
    {
        FakeHost host;
        host.folder = buildPath(u"assets/generated");
        App::Program program(host, m_shell);
        program.start();
        const Forms::Window& window = program.Form1().get().window();
        const auto& label = window.control<Skinning::SkinLabel>(u"SkinLabel2"_s);
        const auto position = [&] {
            // Member 37 of the control is read as the playing position in milliseconds.
            return window.control<Forms::Dispatch>(u"MMControl1"_s).get(37).toInt();
        };
        const auto clickStrip = [&](const QString& button) {
            window.control<QWidget>(u"MMControl1"_s).findChild<QPushButton*>(button)->click();
        };

        click(program, u"Command1");
        click(program, u"Command5");
        // Compared without waiting: the first line must be there as soon as the click returns,
        // while the second has to come with time.
        QCOMPARE(label.text(), CaptionTimeline[0].Line);
        QTRY_COMPARE(label.text(), CaptionTimeline[1].Line);
        QVERIFY(position() > 2500);

        click(program, u"Command3");
        const int held = position();
        QTest::qWait(100);
        QCOMPARE(position(), held);

        // Stepping changes the caption at once, even though playing is paused. Only the line after
        // it needs playing to go on.
        clickStrip(u"step"_s);
        QCOMPARE(label.text(), CaptionTimeline[2].Line);
        click(program, u"Command1");
        QTRY_COMPARE(label.text(), CaptionTimeline[3].Line);
        QVERIFY(position() > 10'500);

        // After the jump forward, the start button must begin again with the first line instead of
        // going on from there.
        clickStrip(u"next"_s);
        QCOMPARE(label.text(), CaptionTimeline[30].Line);
        click(program, u"Command1");
        QCOMPARE(label.text(), CaptionTimeline[0].Line);
        QVERIFY(host.messages.isEmpty() && host.exits.isEmpty());
    }

    void farewellEndsTheProgramHoweverItIsClosed_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::addColumn<bool>("withAbout");
        // Three ways to close the box, each with and without the About window, make six rows.
        for (const char* closer : {"OK", "Escape", "close box"}) {
            QTest::addRow("%s", closer) << QString::fromLatin1(closer) << false;
            QTest::addRow("%s, About open", closer) << QString::fromLatin1(closer) << true;
        }
    }

    void farewellEndsTheProgramHoweverItIsClosed()
    {
        QFETCH(QString, closer);
        QFETCH(bool, withAbout);
        App::Program program(*m_desktop, m_shell);
        program.start();
        if (withAbout)
            click(program, u"Command5");

        // Filled in by the answer while the message loop runs, and compared only after the loop
        // has ended.
        QVariantList shown;
        onMessageBox([&](QMessageBox& box) {
            shown = {box.windowTitle(), box.text(), box.buttons().size(),
                     box.icon() == QMessageBox::NoIcon,
                     box.windowModality() == Qt::ApplicationModal};
            if (closer == u"OK")
                box.button(QMessageBox::Ok)->click();
            else if (closer == u"Escape")
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
        });
        // Queued so that the click happens inside runMessageLoop(). Clicked here directly, it
        // would open the box and end the program before the loop had started.
        QTimer::singleShot(0, &program.runtime(), [&] { click(program, u"Command2"); });

        QCOMPARE(m_desktop->runMessageLoop(), EXIT_SUCCESS);
        QCOMPARE(shown, (QVariantList{u"مكتبة الكزموني للمعلومات الدينية"_s,
                                      u"نتمنى ان تكونوا قد استفدتم من البرنامج"_s, 1, true, true}));
        // Asks exists() because get() could create the form. An About window that was never opened
        // must not come into being while the program ends.
        QCOMPARE(program.Form2().exists(), withAbout);
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
    }

    void failureAtLoadEndsBeforeTheMessageLoop()
    {
        Script script;
        script.refused = u"Skin1"_s;
        App::Program program(*m_desktop, m_shell);
        FakeComponent::install(program.runtime(), u"ACTIVESKINLibCtl.Skin", script);
        // Queued before start(), since a failure box that opens during loading blocks that call
        // until it is closed.
        onMessageBox([](QMessageBox& box) { box.close(); });
        program.start();
        QCOMPARE(m_desktop->runMessageLoop(), EXIT_FAILURE);
    }

    void reportsItsNameAndVersion()
    {
        // Constructing the program is enough to set both values; start() is not called.
        const App::Program program(*m_desktop, m_shell);
        QCOMPARE(QCoreApplication::applicationName(), u"كحبوز");
        QCOMPARE(QCoreApplication::applicationVersion(), u"1.00");
    }

private:
    FakeShell m_shell;
    std::optional<Forms::DesktopHost> m_desktop;
};

QTEST_APPLESS_MAIN(ProgramTest)
#include "programtest.moc"
