/*
 * Drives the lesson window through scripted components that record property reads and writes in
 * one log, and compares that log with the expected sequence. init() installs the fakes before the
 * form is loaded; start() then loads it and clears the log, so a test sees only what its own
 * action caused. Ticks are raised as event 37 with prepared positions, buttons are clicked with a
 * simulated mouse, and failures are read from the fake host.
 */
#include "lesson_window/form1.h"
#include "app/program.h"
#include "components/controlclasses.h"
#include "forms/imagearea.h"
#include "lesson_window/captiontimeline.h"
#include "support/fakes.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Testing;
using Lesson::CaptionTimeline;

namespace {

// Entry k - 1 belongs to row k. Row 1 matches below its value and the later rows above theirs, so
// at exactly 2500 no row matches.
constexpr std::array Thresholds{2500,  2500,  6500,   10500,  12500,  17000,  22500, 26500,
                                32000, 37500, 41500,  44000,  48000,  52900,  55000, 62000,
                                66000, 69000, 72000,  76500,  79000,  83000,  86000, 89050,
                                93020, 98000, 102030, 109200, 114500, 120000, 129000};

// What one tick does when the rows from `first` to `last` match: a read for every row, each
// followed by its write.
QStringList tickWriting(int first, int last)
{
    QStringList log;
    // Rows count from 1, so bounds of 0 and 0 mean 31 reads and no write. With 2 and 2 the log
    // opens with two reads, row 2's write and the read for row 3.
    for (int row = 1; row <= 31; ++row) {
        log.append(u"MMControl1.37?"_s);
        if (row >= first && row <= last)
            log.append(u"SkinLabel2.0=%1"_s.arg(CaptionTimeline.at(row - 1).Line));
    }
    return log;
}

QStringList startSends(const QString& path)
{
    return {u"MMControl1.21=waveaudio"_s, u"MMControl1.22="_s + path, u"MMControl1.23=open"_s,
            u"MMControl1.23=play"_s};
}

} // namespace

// The lesson window's handlers, with every component replaced by a scripted one.
class Form1Test final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_host = {};
        m_script = {};
        m_program.emplace(m_host, m_shell);
        // The fakes must be registered before the form creates its components. All three share one
        // script, so the log keeps the order of calls across them.
        for (const QStringView name :
             {Components::MMControlClass, Components::SkinClass, Components::SkinLabelClass})
            FakeComponent::install(m_program->runtime(), name, m_script);
    }

    void cleanup() { m_program.reset(); }

    void loadAttachesTheSkinAndDoesNothingElse()
    {
        // Called directly, because the helper start() would clear the very entries checked here.
        m_program->start();
        QCOMPARE(m_script.log, QStringList{skinAttachedTo(form().handle())});
        QVERIFY(form().window().isVisible());
        QVERIFY(!m_program->Form2().exists());
    }

    void refusedSkinEndsTheProgramUnseen()
    {
        m_script.refused = u"Skin1"_s;
        // Runs while the error box is open, to prove that the window had not appeared by then.
        m_host.whileBoxIsOpen = [this] { QVERIFY(!form().window().isVisible()); };
        m_program->start();
        QVERIFY(m_host.failedWith(380));
        QVERIFY(!form().isLoaded());
    }

    void tickWritesEveryMatchingLine_data()
    {
        QTest::addColumn<QVariantList>("positions");
        QTest::addColumn<QStringList>("log");
        const auto row = [](const QVariantList& positions, int first, int last) {
            QTest::newRow(qPrintable(QVariant(positions).toStringList().join(u',')))
                << positions << tickWriting(first, last);
        };
        row({-1}, 1, 1);
        row({0}, 1, 1);
        row({2499}, 1, 1);
        row({2500}, 0, 0);
        // A half goes to the even number, so this position behaves like 2500 and matches nothing.
        row({2500.5}, 0, 0);
        row({2501}, 2, 2);
        for (int k = 3; k <= 31; ++k) {
            // The comparison is strict: 6500 writes row 2 alone, while 6501 writes rows 2 and 3.
            row({Thresholds.at(k - 1)}, 2, k - 1);
            row({Thresholds.at(k - 1) + 1}, 2, k);
        }
        row({INT32_MAX}, 2, 31);
        // The position moves between two reads of one tick.
        row({2499, 2501}, 1, 2);
        // Row 3 gets the third read, still 6500, and is not written; the 6501 goes to row 4, whose
        // threshold is 10500.
        row({6500, 6500, 6500, 6501}, 2, 2);
    }

    void tickWritesEveryMatchingLine()
    {
        QFETCH(QVariantList, positions);
        start();
        QTEST(tickAt(positions), "log");
    }

    void timelineKeepsNoState()
    {
        start();
        QCOMPARE(tickAt({130'000}).last(), u"SkinLabel2.0=مع السلامة");
        QCOMPARE(tickAt({130'000}), tickWriting(2, 31));
        // Jumping back from 130000 needs no reset, as the rows depend on the current reads alone.
        QCOMPARE(tickAt({2500}), tickWriting(0, 0));
        QCOMPARE(tickAt({3000}).at(2), u"SkinLabel2.0=عليكم السلام ورحمة الله وبرتاكه");
        QCOMPARE(tickAt({0}).at(1), u"SkinLabel2.0=السلام عليكم");
    }

    void otherEventsDriveNothing()
    {
        start();
        // Only the pair of MMControl1 and event 37 makes a tick; here either the control or the
        // event differs.
        form().window().control<FakeComponent>(u"MM"_s).raiseEvent(37);
        form().window().control<FakeComponent>(u"MMControl1"_s).raiseEvent(36);
        QCOMPARE(m_script.log, QStringList());
    }

    void badPositionLeavesTheTickAtOnce()
    {
        start();
        // Rows 1 and 2 read 7000 and row 2 writes; the read for row 3 yields the word and ends the
        // tick. That makes four entries, although 7000 would have matched row 3.
        QCOMPARE(tickAt({7000, 7000, u"soon"_s}), tickWriting(2, 2).first(4));
        QVERIFY(m_host.failedWith(13));
    }

    void startBuildsThePath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << uR"(C:\Lessons)"_s << uR"(C:\Lessons\kahbuz.wav)"_s;
        QTest::newRow("root") << uR"(D:\)"_s << uR"(D:\kahbuz.wav)"_s;
        // Only a closing backslash counts as a separator, so a slash still gets one after it.
        QTest::newRow("slash") << uR"(C:\Lessons/)"_s << uR"(C:\Lessons/\kahbuz.wav)"_s;
        QTest::newRow("empty") << QString() << uR"(\kahbuz.wav)"_s;
        QTest::newRow("Arabic") << u"/home/my دروس"_s << uR"(/home/my دروس\kahbuz.wav)"_s;
    }

    void startBuildsThePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        start();
        // Changed after loading, so the path has to be built at the press.
        m_host.folder = folder;
        click(u"Command1");
        QCOMPARE(m_script.log, startSends(path));
    }

    void everyPressSendsTheSame()
    {
        start();
        for (const QStringView button : {u"Command3", u"Command3", u"Command1", u"Command1"})
            click(button);
        QCOMPARE(m_script.log, QStringList(2, u"MMControl1.23=Pause"_s) +
                                   startSends(u"\\kahbuz.wav"_s) + startSends(u"\\kahbuz.wav"_s));
    }

    void refusedPutEndsTheProgram()
    {
        start();
        m_script.refused = u"MMControl1.23=open"_s;
        click(u"Command1");
        // The refused write is itself logged as the third entry, and play is no longer sent.
        QCOMPARE(m_script.log, startSends(u"\\kahbuz.wav"_s).first(3));
        QVERIFY(m_host.failedWith(380));
    }

    void dragging_data()
    {
        QTest::addColumn<bool>("anchored");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("edges");
        QTest::addColumn<QPoint>("anchors");
        // The window's pixel position of 100, 200 in twips, at 15 to the pixel.
        const QPoint home(1500, 3000);
        const QPoint anchor(300, 450);
        const QPoint pointer(600, 150);

        QTest::newRow("first hover") << false << 0 << pointer << home << pointer;
        QTest::newRow("later hover") << true << 0 << pointer << home << pointer;
        QTest::newRow("left, no anchors")
            << false << 1 << pointer << QPoint(2100, 3150) << QPoint();
        // The window moves by pointer minus anchor: 1500 + 600 - 300 = 1800 and 3000 + 150 - 450 =
        // 2700. Without an earlier hover the anchors are 0, which gives 2100 and 3150 in the row
        // above.
        QTest::newRow("left") << true << 1 << pointer << QPoint(1800, 2700) << anchor;
        QTest::newRow("left, at the anchor") << true << 1 << anchor << home << anchor;
        QTest::newRow("left, far off")
            << true << 1 << QPoint(-60'000, 90'000) << QPoint(-58'800, 92'550) << anchor;
        // States 3 and 5 include the left button, yet dragging needs it alone; these states leave
        // both position and anchors as they were.
        for (const int button : {2, 3, 4, 5}) {
            QTest::addRow("state %d", button) << true << button << pointer << home << anchor;
            QTest::addRow("state %d, no anchors", button)
                << false << button << pointer << home << QPoint();
        }
    }

    void dragging()
    {
        QFETCH(bool, anchored);
        QFETCH(int, button);
        QFETCH(QPoint, pointer);
        start();
        form().window().move(100, 200);
        auto& image = form().window().control<Forms::ImageArea>(u"Image1"_s);
        // A move with no button down sets the anchors.
        if (anchored)
            emit image.MouseMove(0, 0, 300, 450);
        emit image.MouseMove(static_cast<qint16>(button), Forms::ShiftKey,
                             static_cast<float>(pointer.x()), static_cast<float>(pointer.y()));

        QTEST(QPointF(form().Left(), form().Top()).toPoint(), "edges");
        QTEST(QPointF(form().DragAnchorX(), form().DragAnchorY()).toPoint(), "anchors");
    }

    void exitSaysFarewellAndSendsNothing()
    {
        start();
        // The exit may come only after the farewell box has closed.
        m_host.whileBoxIsOpen = [this] { QVERIFY(m_host.exits.isEmpty()); };
        click(u"Command2");
        QCOMPARE(m_host.messages.size(), 1);
        QCOMPARE(m_host.messages.first().style, 0);
        QCOMPARE(m_host.exits, QList{EXIT_SUCCESS});
        QCOMPARE(m_script.log, QStringList());
    }

private:
    Lesson::Form1& form() { return static_cast<Lesson::Form1&>(m_program->Form1().get()); }

    void start()
    {
        m_program->start();
        m_script.log.clear();
    }

    void click(QStringView button)
    {
        QTest::mouseClick(&form().window().control<QPushButton>(button.toString()), Qt::LeftButton);
    }

    QStringList tickAt(const QVariantList& positions)
    {
        m_script.answers = positions;
        form().window().control<FakeComponent>(u"MMControl1"_s).raiseEvent(37);
        // Taking the log also empties it, so ticks in a row can be compared one by one.
        return std::exchange(m_script.log, {});
    }

    FakeHost m_host;
    FakeShell m_shell;
    Script m_script;
    std::optional<App::Program> m_program;
};

QTEST_MAIN(Form1Test)
#include "form1test.moc"
