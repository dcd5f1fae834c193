/*
 * Starts the program with a fake host and shell and checks its first window: title buttons,
 * control places, tab order and its response to keys. Each test gets a new program from init(),
 * which waits until the window is active because the simulated keys depend on focus. cleanup()
 * destroys that program while the fakes passed to it still exist.
 */
#include "app/program.h"
#include "skin/skinlabel.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/layouttable.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Testing;

class Form1LayoutTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_host.folder = buildPath(u"assets/generated");
        m_program.emplace(m_host, m_shell).start();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void cleanup() { m_program.reset(); }

    void windowIsSkinnedCentredAndHasNoMaximiseBox()
    {
        compareSkinnedWindow(window(), u"برنامج: كحبوز", {382, 357}, {u"Close"_s, u"Min"_s});
    }

    void controlsKeepTheirPlacesAtAnySize()
    {
        constexpr QStringView ButtonFont = u"Amiri 16 700";
        const QList<ExpectedControl> table{
            {u"MMControl1", u"", {8, 328, 369, 25}, u"", u"اضغط هنا لإعادة التشغيل من البداية"},
            {u"Frame3", u"", {8, 0, 369, 49}},
            {u"SkinLabel1",
             u"Frame3",
             {32, 16, 313, 25},
             u"ابني وابنتي المجتهدين: استمعا لما يقال مع ملاحظة الكتابة",
             u"",
             u"Amiri 15 700"},
            {u"Frame2", u"", {8, 264, 369, 57}},
            {u"Command3",
             u"Frame2",
             {192, 16, 73, 33},
             u"إيقاف مؤقت",
             u"اضغط هنا للإيقاف المؤقت",
             ButtonFont},
            {u"Command5",
             u"Frame2",
             {104, 16, 73, 33},
             u"نبذة",
             u"حول البرنامج والمبرمج",
             ButtonFont,
             Qt::WhatsThisCursor},
            {u"Command1",
             u"Frame2",
             {280, 16, 73, 33},
             u"إبدأ التشغيل",
             u"للتشغيل اضغط هنا",
             ButtonFont},
            {u"Command2",
             u"Frame2",
             {16, 16, 73, 33},
             u"خروج",
             u"الكزموني يقول: رافقتك السلامة",
             ButtonFont,
             Qt::ForbiddenCursor},
            {u"Frame1", u"", {8, 48, 369, 217}},
            {u"SkinLabel2", u"Frame1", {24, 56, 329, 129}, u"ما هي كحبوز؟", u"", u"Tholoth 32 400"},
            {u"MM", u"Frame1", {72, 272, 54, 33}},
            {u"Image1", u"Frame1", {8, 16, 353, 193}},
        };
        compareControls(window(), table);
        // The same table is used before and after the window grows, so a control that moved or
        // stretched with it would fail the second comparison.
        window().resize(780, 780);
        compareControls(window(), table);

        // MM starts at y 272 inside Frame1, which is only 217 high, so the frame clips it away
        // completely.
        QVERIFY(window().control<QWidget>(u"MM"_s).visibleRegion().isEmpty());
        QCOMPARE(window().control<QObject>(u"Skin1"_s).parent()->objectName(), u"Frame1");
        // The extent is the label's size in hundredths of a millimetre at 96 pixels per inch: 329
        // * 2540 / 96 gives 8705 and 129 * 2540 / 96 gives 3413, both rounded.
        QCOMPARE(window().control<Skinning::SkinLabel>(u"SkinLabel2"_s).settings().extent,
                 (Forms::Extent{8705, 3413}));
    }

    void tabGoesThroughTheButtonsAndThenTheStrip()
    {
        window().control<QPushButton>(u"Command1"_s).click();
        QStringList visited;
        // The cycle has ten stops; the eleventh press shows that it wraps round to Command2.
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(window().windowHandle(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited.join(u' '),
                 u"Command2 Command1 Command5 Command3 prev next pause back step stop Command2");
    }

    void noKeyPressesAButtonOnTheWindowsBehalf()
    {
        // QFAIL returns from the lambda alone, but it still marks the running test as failed.
        for (const auto* button : window().findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::clicked, this, [] { QFAIL("a button was pressed"); });
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space})
            QTest::keyClick(window().windowHandle(), key);
        // Escape must not have closed the window either.
        QVERIFY(window().isVisible());
    }

private:
    Forms::Window& window() { return m_program->Form1().get().window(); }

    // Both fakes are declared before the program, so they are also destroyed after it.
    FakeHost m_host;
    FakeShell m_shell;
    std::optional<App::Program> m_program;
};

QTEST_MAIN(Form1LayoutTest)
#include "form1layouttest.moc"
