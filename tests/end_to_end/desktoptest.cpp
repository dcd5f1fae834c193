/*
 * Starts the built program on an X server of its own, clicks at fixed screen positions and judges
 * the result by window titles, window geometry, screenshots and the sound that arrives.
 * initTestCase() prepares a folder with the program and a fake browser, and draws the known
 * captions for comparison. init() then starts the program for each test and waits until it can be
 * read, and cleanup() kills it and removes its recording. Tests that need sound call
 * startPlayingAloud() first and give up if it returns false.
 */
#include "xdesktop.h"

#include "about_window/credits.h"
#include "lesson_window/captiontimeline.h"
#include "skin/skinlabel.h"
#include "support/files.h"
#include "support/soundserver.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Testing;
using Lesson::CaptionTimeline;

namespace {

// In milliseconds, and an upper limit only: the waits end as soon as their condition holds.
constexpr int Patience = 20'000;

constexpr QStringView LessonTitle = u"برنامج: كحبوز";
constexpr QStringView AboutTitle = u"حول البرنامج";
constexpr QStringView FarewellTitle = u"مكتبة الكزموني للمعلومات الدينية";
constexpr QStringView OpeningQuestion = u"ما هي كحبوز؟";

// Where things are on the screen while the windows stand in its centre.
constexpr QRect LessonWindow(313, 188, 398, 391);
// Both windows have their middle at about (512, 384). The positions below hold only while the
// windows have not been moved.
constexpr QRect AboutWindow(357, 283, 310, 202);
constexpr QRect Caption(353, 319, 329, 129);
constexpr QRect Notice(503, 543, 195, 25);
constexpr QPoint StartButton(645, 511);
constexpr QPoint PauseButton(557, 511);
constexpr QPoint AboutButton(469, 511);
constexpr QPoint ExitButton(381, 511);
constexpr QPoint StepButton(554, 555);

// For the lesson window, whose last column is 710, this gives (690, 200).
QPoint closeBoxOf(const QRect& window)
{
    return window.topRight() + QPoint(-20, 12);
}

// Counts the pixels that are dark in one picture and light in the other, with 150 of 255 as the
// border. The second picture must be at least as large as the first, whose size sets the loops.
int inkDifference(const QImage& first, const QImage& second)
{
    int difference = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            difference +=
                (qGray(first.pixel(x, y)) < 150) != (qGray(second.pixel(x, y)) < 150) ? 1 : 0;
    }
    return difference;
}

// Asks for a clear lead of green over the other channels instead of an exact colour, because the
// skin is shaded.
bool isGreen(const QColor& colour)
{
    return colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 20;
}

} // namespace

// The real executable in a real X server, worked with the mouse and read from the screen.
class DesktopTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_desktop.start());
        // Run from a copy, so that the tests decide whether a recording lies beside the program,
        // without touching the build folder.
        QVERIFY(QFile::copy(buildPath(u"bin/kahbuz"), m_folder.filePath(u"kahbuz"_s)));
        // Appends its arguments, one to a line, to a file named after itself, so the test can read
        // which address was opened and how often. Nothing really opens.
        const QString browser = writeFile(m_folder.filePath(u"xdg-open"_s),
                                          "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
        QVERIFY(QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner));

        QProcessEnvironment environment = m_desktop.environment();
        // The folder comes first, so its xdg-open is found before the system's.
        environment.insert(u"PATH"_s, m_folder.path() + u':' + environment.value(u"PATH"_s));
        // The sound server runs in the tests that start it.
        environment.insert(u"PULSE_SERVER"_s, m_sound.address());
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);

        learnToRead(OpeningQuestion);
        for (const auto& cue : CaptionTimeline)
            learnToRead(cue.Line);
    }

    void init()
    {
        // Parks the pointer in a corner, away from where the windows open.
        m_desktop.xdotool(u"mousemove 5 5"_s);
        m_program.start(m_folder.filePath(u"kahbuz"_s), {});
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.windows(LessonTitle).size(), 1, Patience);
        m_lesson = m_desktop.windows(LessonTitle).first();
        // A window with the right title may not be painted yet. Once the caption can be read, it
        // is ready for clicks.
        QTRY_COMPARE_WITH_TIMEOUT(caption(), OpeningQuestion, Patience);
    }

    void cleanup()
    {
        m_program.kill();
        m_program.waitForFinished();
        m_sound.kill();
        // Where a test made a link, only the link goes and not the generated recording. The next
        // test then starts without one.
        QFile::remove(narration());
        // The server may still list the window of a killed program for a moment, and init() of the
        // next test would take it for its own.
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop.windows(LessonTitle).isEmpty(), Patience);
    }

    void opensCentredInItsSkin()
    {
        QCOMPARE(m_desktop.geometry(m_lesson), LessonWindow);
        const QImage shot = m_desktop.screenshot(LessonWindow);
        // Positions within the window: the title bar, the two sides, the bottom edge and one spot
        // inside.
        for (const QPoint green : {QPoint(60, 13), {3, 200}, {394, 200}, {200, 386}, {301, 312}})
            QVERIFY(isGreen(shot.pixelColor(green)));
        QVERIFY(qGray(shot.pixel(60, 2)) > qGray(shot.pixel(60, 24)));
        for (const QPoint black : {QPoint(60, 0), {60, 26}, {7, 200}, {200, 390}})
            QCOMPARE(shot.pixelColor(black), Qt::black);
        // The skin's m_PanelColor and m_BackColor.
        QCOMPARE(shot.pixelColor(11, 200), QColor(0xC1DDDD));
        QCOMPARE(shot.pixelColor(25, 200), QColor(0xFAFCFC));
    }

    void startPlaysAndPauseHolds()
    {
        // Without its recording the program says so and stays usable.
        m_desktop.click(StartButton);
        QTRY_VERIFY_WITH_TIMEOUT(showsNotice(), Patience);
        QCOMPARE(caption(), OpeningQuestion);

        QVERIFY(QFile::link(buildPath(u"assets/generated/kahbuz.wav"), narration()));
        QElapsedTimer clock;
        // Started before the click, so the measured time can only be longer than the playing time
        // and the lower limits below stay valid.
        clock.start();
        m_desktop.click(StartButton);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), CaptionTimeline[0].Line, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), CaptionTimeline[1].Line, Patience);
        QVERIFY(clock.elapsed() > 2500);

        m_desktop.click(PauseButton);
        // Longer than the four seconds between the second line and the third, so the caption would
        // change if playing had gone on.
        QTest::qWait(4500);
        QCOMPARE(caption(), CaptionTimeline[1].Line);

        m_desktop.click(StartButton);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), CaptionTimeline[2].Line, Patience);
        // 6.5 seconds of playing before the third line, plus the 4.5 seconds of the pause.
        QVERIFY(clock.elapsed() > 6500 + 4500);
    }

    void followsThePointerByImageAreaAndTitleBar()
    {
        // The image area comes again last: it must still get its moves after the window manager
        // has had the pointer.
        const std::pair<QPoint, QPoint> drags[] = {
            {{200, 190}, {120, -70}}, {{150, 13}, {-200, 90}}, {{30, 100}, {-250, 40}}};
        // Carries over from drag to drag, since each one starts where the last ended. After the
        // third, the left edge is at 313 + 120 - 200 - 250 = -17, so the window must also follow
        // past the edge of the screen.
        QRect expected = LessonWindow;
        for (const auto& [grip, offset] : drags) {
            m_desktop.drag(expected.topLeft() + grip, offset);
            expected.translate(offset);
            QTRY_COMPARE_WITH_TIMEOUT(m_desktop.geometry(m_lesson), expected, Patience);
        }
    }

    void tapOnTheFrameMovesNothing()
    {
        for (const QPoint spot : {QPoint(150, 13), QPoint(396, 200)}) {
            // Press and release are both waiting when the program wakes up. A move begun after the
            // button is already up would leave the window hanging on the pointer, which the moves
            // that follow would show.
            clickWhileBusy({LessonWindow.topLeft() + spot});
            m_desktop.xdotool(
                u"sleep 0.5 mousemove 800 100 sleep 0.1 mousemove 850 90 sleep 0.3"_s);
            QCOMPARE(m_desktop.geometry(m_lesson), LessonWindow);
        }
    }

    void boxesThatAreOffAreOffForTheWindowManager()
    {
        m_desktop.click(AboutButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.windows(AboutTitle).size(), 1, Patience);
        const QString about = m_desktop.windows(AboutTitle).first();
        // Move, resize and close; for the lesson, minimise too.
        QVERIFY(m_desktop.property(about, u"_MOTIF_WM_HINTS"_s).contains("= 0x3, 0x26, 0x0,"));
        QVERIFY(m_desktop.property(m_lesson, u"_MOTIF_WM_HINTS"_s).contains("= 0x3, 0x2e, 0x0,"));

        // Openbox does not heed that, so the windows must undo what it does.
        m_desktop.xdotool(u"windowminimize %1 sleep 0.5"_s.arg(about));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.windows(AboutTitle).size(), 1, Patience);
        m_desktop.xdotool(u"windowactivate --sync %1 key F11 sleep 0.5"_s.arg(m_lesson));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.geometry(m_lesson), LessonWindow, Patience);
    }

    void minimisesAndComesBack()
    {
        m_desktop.click(LessonWindow.topRight() + QPoint(-67, 12));
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop.windows(LessonTitle).isEmpty(), Patience);
        m_desktop.xdotool(u"windowactivate "_s + m_lesson);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), OpeningQuestion, Patience);
        QCOMPARE(m_desktop.geometry(m_lesson), LessonWindow);
    }

    void aboutWindowOpensOnceBrowsesAndOutlivesTheLesson()
    {
        m_desktop.click(AboutButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.windows(AboutTitle).size(), 1, Patience);
        const QStringList about = m_desktop.windows(AboutTitle);
        QCOMPARE(m_desktop.geometry(about.first()), AboutWindow);
        // The second click must not open another window. The list of windows is compared with the
        // first one further down.
        m_desktop.click(AboutButton);

        m_desktop.click(closeBoxOf(LessonWindow));
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop.windows(LessonTitle).isEmpty(), Patience);
        QCOMPARE(m_desktop.windows(AboutTitle), about);

        m_desktop.click(AboutWindow.topLeft() + QPoint(60, 100));
        // The log is compared as a whole, so a second start of the browser would fail here too.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(m_folder.filePath(u"xdg-open.log"_s)),
                                  About::AuthorWebAddress.toLatin1() + '\n', Patience);

        m_desktop.click(closeBoxOf(AboutWindow));
        verifyEndsCleanly();
    }

    void exitSaysFarewellAndEnds()
    {
        QVERIFY(QFile::link(buildPath(u"assets/generated/kahbuz.wav"), narration()));
        // The clicks follow each other without waiting, so the farewell has to work while the
        // lesson has just been started and the About window is opening.
        for (const QPoint button : {StartButton, AboutButton, ExitButton})
            m_desktop.click(button);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.windows(FarewellTitle).size(), 1, Patience);
        // Waits until the box is active, or the key could go to another window.
        m_desktop.xdotool(
            u"windowactivate --sync %1 key Return"_s.arg(m_desktop.windows(FarewellTitle).first()));
        verifyEndsCleanly();
    }

    void clicksThatPileUpRunOneAfterTheOther()
    {
        if (!startPlayingAloud())
            return;
        // Pause and start wait together. Only if they run in this order does the sound go on
        // afterwards.
        clickWhileBusy({PauseButton, StartButton});
        const int resumed = m_sound.lastHeard();
        QTRY_VERIFY_WITH_TIMEOUT(m_sound.lastHeard() > resumed + 1000, Patience);

        clickWhileBusy({StepButton, StepButton, StepButton});
        QTRY_VERIFY_WITH_TIMEOUT(m_sound.lastHeard() > resumed + 16'000, Patience);
        const QList<SoundServer::Frame>& heard = m_sound.heard();
        // The steps must skip sound and not merely hurry through it. If playing resumed at 1000,
        // it has to get beyond 17000 without a frame heard between 14000 and 16000.
        QVERIFY(std::ranges::none_of(heard, [&](const SoundServer::Frame& frame) {
            return std::abs(frame.left - (resumed + 14'000)) < 1000;
        }));
    }

    void closingWhileItPlaysLeavesAboutAndEndsCleanly()
    {
        if (!startPlayingAloud())
            return;
        m_desktop.click(AboutButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.windows(AboutTitle).size(), 1, Patience);
        clickWhileBusy({closeBoxOf(LessonWindow)});
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop.windows(LessonTitle).isEmpty(), Patience);
        // Lets sound that is already on its way arrive. After that, the last position heard must
        // stay the same.
        QTest::qWait(500);
        const int last = m_sound.lastHeard();
        QTest::qWait(500);
        QCOMPARE(m_sound.lastHeard(), last);

        QCOMPARE(m_desktop.windows(AboutTitle).size(), 1);
        m_desktop.click(closeBoxOf(AboutWindow));
        verifyEndsCleanly();
    }

    void stalledServerHoldsNothingUp()
    {
        if (!startPlayingAloud())
            return;
        m_desktop.click(PauseButton);
        m_sound.setStalled(true);
        m_desktop.click(StartButton);
        // A server that does not answer brings up the notice, but the captions must still get to
        // the second line.
        QTRY_VERIFY_WITH_TIMEOUT(showsNotice(), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), CaptionTimeline[1].Line, Patience);

        // With the server answering again, one click on start must bring back the sound and take
        // the notice away.
        m_sound.setStalled(false);
        QVERIFY(m_sound.listenTo(u"speakers"_s));
        m_desktop.click(StartButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_sound.lastHeard() > 2500, Patience);
        QVERIFY(!showsNotice());

        m_sound.setStalled(true);
        // Pausing, starting and closing must each get by without an answer from the server, or the
        // program would not end in time.
        for (const QPoint button : {PauseButton, StartButton, closeBoxOf(LessonWindow)})
            m_desktop.click(button);
        verifyEndsCleanly();
    }

private:
    [[nodiscard]] QString narration() const { return m_folder.filePath(u"kahbuz.wav"_s); }

    // False once it has skipped or failed the test.
    [[nodiscard]] bool startPlayingAloud()
    {
        bool isPlaying = false;
        // QSKIP and QVERIFY leave the function they stand in without a value, which a function
        // returning bool does not allow. In the lambda they end only the lambda, and isPlaying
        // stays false.
        [&] {
            if (!SoundServer::isExpected())
                QSKIP("PulseAudio is not installed");
            QVERIFY(m_sound.start());
            writeFile(narration(), SoundServer::tellingWave(32'000));
            m_desktop.click(StartButton);
            // Waits for sound at the server, not for the caption, so the callers start from
            // playing that can really be heard.
            QTRY_VERIFY_WITH_TIMEOUT(m_sound.lastHeard() > 0, Patience);
            isPlaying = true;
        }();
        return isPlaying;
    }

    // The program finds all the clicks, and a tick, waiting at once.
    void clickWhileBusy(const QList<QPoint>& positions)
    {
        // A stopped program keeps its window, and the server goes on queueing the clicks for it.
        setStopped(m_program, true);
        for (const QPoint position : positions)
            m_desktop.click(position);
        // Time for the last click to reach the queue and for the program's timer to fall due.
        QTest::qWait(100);
        setStopped(m_program, false);
    }

    [[nodiscard]] bool showsNotice() const
    {
        // One pixel near the right end of the notice area, at (693, 544) on the screen, tells by
        // its colour whether the notice is there.
        return m_desktop.screenshot(Notice).pixelColor(190, 1) == QColor(0xFFF6D5);
    }

    void learnToRead(QStringView line)
    {
        // The extent is in hundredths of a millimetre: 8705 * 96 / 2540 is 329 pixels and 3413
        // gives 129, the size of Caption. The sizes must agree, because the pictures are compared
        // pixel by pixel.
        Skinning::SkinLabel label({.extent = {8705, 3413},
                                   .text = line.toString(),
                                   .font = {.face = u"DecoType Thuluth"_s, .points = 24}});
        // Stores a view of the line and not a copy, so the text must outlive the list. The callers
        // pass constants.
        m_knownCaptions.append({line, label.grab().toImage()});
    }

    // The known line that the screen shows, if it shows one.
    [[nodiscard]] QStringView caption() const
    {
        const QImage shot = m_desktop.screenshot(Caption);
        QImage blank(shot.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        // The two platforms smooth their text a little differently.
        const int tolerance = inkDifference(shot, blank) / 2;
        for (const auto& [line, picture] : m_knownCaptions) {
            if (inkDifference(shot, picture) < tolerance)
                return line;
        }
        return {};
    }

    // A failed check leaves only this function and not the test, so the tests call it as their
    // last step.
    void verifyEndsCleanly()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_program.state(), QProcess::NotRunning, Patience);
        // Tells a crash from an ordinary end, for which alone the exit code has a meaning.
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }

    XDesktop m_desktop;
    SoundServer m_sound;
    // A backslash is an ordinary character in a folder's name, even as the last one.
    QTemporaryDir m_folder{QDir::temp().filePath(u"دروس-XXXXXX\\"_s)};
    // Declared after the desktop, the sound server and the folder, so it is destroyed before what
    // it runs on.
    QProcess m_program;
    QString m_lesson;
    QList<std::pair<QStringView, QImage>> m_knownCaptions;
};

QTEST_MAIN(DesktopTest)
#include "desktoptest.moc"
