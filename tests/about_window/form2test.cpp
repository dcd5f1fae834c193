/*
 * Opens the credits window through a real program object, with a fake host and shell around it,
 * and checks its layout, its life cycle and its mouse handling. init() builds a new program for
 * each test and form() asks that program for the form, so no window carries over. What happened is
 * read back from the fakes: the shell's requests, the host's messages and the script's log. Mouse
 * clicks need an exposed window, so the test that sends them waits for that first.
 */
#include "about_window/credits.h"
#include "app/program.h"
#include "components/controlclasses.h"
#include "support/fakes.h"
#include "support/layouttable.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace About;
using namespace Testing;

class Form2Test final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The shell outlives the program, so requests from the test before would otherwise be
        // counted in this one.
        m_shell.requests.clear();
        m_program.emplace(m_host, m_shell);
    }

    void cleanup() { m_program.reset(); }

    void showsTheCredits()
    {
        form().show();
        const Forms::Window& window = form().window();
        compareSkinnedWindow(window, u"حول البرنامج", {294, 168}, {u"Close"_s});
        QVERIFY(!window.parent() && !window.isModal());

        const QString author = u"الشيخ "_s + AuthorName.toString();
        const QString hijri = u"انتاج: "_s + HijriProductionDate.toString() + u"هج"_s;
        const QString gregorian = u"الموافق: "_s + GregorianProductionDate.toString() + u"م"_s;
        compareControls(
            window,
            {
                {u"Frame2", u"", {120, 0, 169, 161}},
                {u"SkinLabel1", u"Frame2", {8, 16, 153, 17}, u"برنامج: كحبوز"},
                {u"SkinLabel2", u"Frame2", {56, 32, 65, 17}, u"برمجة وإعداد"},
                {u"SkinLabel3", u"Frame2", {40, 48, 105, 17}, author},
                {u"SkinLabel4", u"Frame2", {48, 64, 81, 17}, AuthorPlace},
                {u"SkinLabel5", u"Frame2", {32, 80, 113, 17}, hijri},
                {u"SkinLabel6", u"Frame2", {24, 96, 121, 17}, gregorian},
                {u"SkinLabel7", u"Frame2", {24, 120, 121, 17}, u"راسلنا على العنوان التالي"},
                {u"SkinLabel8", u"Frame2", {24, 136, 121, 17}, AuthorEmail},
                {.name = u"Pictuer1",
                 .place = {8, 8, 105, 153},
                 .toolTip = u"ولدي: حياك الله في موقع طوفرين",
                 .pointer = Qt::WhatsThisCursor},
            });
        QCOMPARE(window.control<QLabel>(u"Pictuer1"_s).pixmap().size(), QSize(100, 150));
        QCOMPARE(window.control<QWidget>(u"Frame2"_s).palette().windowText().color(),
                 QColor(0, 64, 0));
    }

    void loadsOncePerWindow()
    {
        // Has to come before the first show(), because loading the form attaches the skin, and the
        // log counts just that.
        FakeComponent::install(m_program->runtime(), Components::SkinClass, m_script);
        QVERIFY(!form().isLoaded());
        form().show();
        // Turns null once the window is deleted, which the wait after close() relies on before it
        // asks for a new one.
        const QPointer firstWindow = &form().window();
        const Forms::WindowHandle first = form().handle();
        const QPoint centred = firstWindow->pos();

        // Showing a window that is already open must leave it where it was moved to; only a new
        // window is centred again.
        firstWindow->move(5, 5);
        form().show();
        QCOMPARE(form().window().pos(), QPoint(5, 5));

        firstWindow->close();
        QTRY_VERIFY(!firstWindow);
        form().show();
        QVERIFY(form().handle() != first);
        QCOMPARE(form().window().pos(), centred);
        QCOMPARE(m_script.log,
                 (QStringList{skinAttachedTo(first), skinAttachedTo(form().handle())}));
    }

    void onlyThePictureAsksTheShell()
    {
        form().show();
        QWindow* window = form().window().windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint picture(60, 100);
        const QPoint label(210, 170);

        // The picture ends at x 8 + 105 = 113 and Frame2 starts at 120. With the skin's border of
        // 8 pixels added, 124 falls in the gap between them and 131 just inside the frame.
        for (const QPoint elsewhere : {label, QPoint(131, 140), QPoint(124, 100)})
            QTest::mouseClick(window, Qt::LeftButton, {}, elsewhere);
        // Pressed on the picture but released over a label, so this must not count as a click on
        // the picture.
        QTest::mousePress(window, Qt::LeftButton, {}, picture);
        QTest::mouseRelease(window, Qt::LeftButton, {}, label);
        QCOMPARE(m_shell.requests.size(), 0);

        QTest::mouseClick(window, Qt::LeftButton, {}, picture);
        QTest::mouseClick(window, Qt::LeftButton, {}, picture);
        const QVariantList request{
            form().handle(), "open"_ba, AuthorWebAddress.toLatin1(), true, true, 1};
        QCOMPARE(m_shell.requests, QList<QVariantList>(2, request));
        // The fake shell fails every request, and that goes unnoticed.
        QVERIFY(m_host.messages.isEmpty() && window->isVisible());
    }

private:
    Forms::Form& form() { return m_program->Form2().get(); }

    FakeHost m_host;
    FakeShell m_shell;
    Script m_script;
    // Declared last so that it is destroyed before the host and the shell it was built with.
    std::optional<App::Program> m_program;
};

QTEST_MAIN(Form2Test)
#include "form2test.moc"
