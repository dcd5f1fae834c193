/*
 * Tests sound output against a real but private PulseAudio server, started afresh for each test.
 * One wave file of 30 seconds, whose samples tell their own place, is played throughout, and the
 * server reports which of those places it heard. The tests compare that with played(), and disturb
 * the server or the thread to see how isRunning() and a new start respond.
 */
#include "multimedia/systemsoundoutput.h"
#include "multimedia/wavefile.h"
#include "support/files.h"
#include "support/soundserver.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Multimedia;
using Testing::SoundServer;

// Plays into a private sound server and listens to what comes out of it.
class SystemSoundOutputTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!SoundServer::isExpected())
            QSKIP("PulseAudio is not installed");
        // Must be set before the first start, so that the client library connects to the private
        // server and not to the user's.
        qputenv("PULSE_SERVER", QFile::encodeName(m_server.address()));
        m_file.emplace(
            Testing::writeFile(m_folder.filePath(u"a.wav"_s), SoundServer::tellingWave(Length)));
    }

    void init() { QVERIFY(m_server.start()); }

    void cleanup()
    {
        m_output.stop();
        m_server.kill();
    }

    void playsEverySampleFromThePositionToTheEnd()
    {
        constexpr int From = Length - 1500;
        constexpr int FramesPerMillisecond = SoundServer::SampleRate / 1000;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_output.start(*m_file, From));
        // Only 1500 ms of sound are left, so passing 1700 shows that played() runs on beyond the
        // end of the file.
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > 1700, Patience);
        QVERIFY(m_output.played() <= clock.elapsed());

        QTRY_COMPARE_WITH_TIMEOUT(m_server.heard().size(), 1500 * FramesPerMillisecond, Patience);
        for (int index = 0; const SoundServer::Frame& frame : m_server.heard()) {
            // Left holds the millisecond and right the frame within it, counted from 1, so the
            // first frame is 28'500 and 1. The index moves on in the second comparison, so the
            // order of the two matters.
            QCOMPARE(frame.left, From + index / FramesPerMillisecond);
            QCOMPARE(frame.right, 1 + index++ % FramesPerMillisecond);
        }
    }

    void fallsSilentWhereItSaysItStopped()
    {
        QVERIFY(m_output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > 500, Patience);
        const qint64 played = m_output.played();
        m_output.stop();
        // Long enough for sound still in a buffer to come out and be heard if stop() did not
        // discard it.
        QTest::qWait(1000);
        // Wide enough for a busy machine, and far less than the buffer.
        QVERIFY(std::abs(m_server.lastHeard() - played) < 150);
    }

    void neverRunsTheEventLoop()
    {
        QVERIFY(m_output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > 0, Patience);
        bool wasDelivered = false;
        QObject receiver;
        // The queued call runs as soon as anything processes events, so it shows whether stop() or
        // start() did.
        QMetaObject::invokeMethod(
            &receiver, [&] { wasDelivered = true; }, Qt::QueuedConnection);
        m_output.stop();
        QVERIFY(m_output.start(*m_file, 0));
        QVERIFY(!wasDelivered);
    }

    void outlastsAStandstillOfItsOwn()
    {
        QVERIFY(m_output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > 0, Patience);
        const qint64 before = m_output.played();
        // The thread stands still for 2500 ms, yet played() may grow by less than 600 meanwhile:
        // it has to follow the sound, not the clock.
        QTest::qSleep(2500);
        QVERIFY(m_output.isRunning());
        QVERIFY(m_output.played() < before + 600);
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > before + 1000, Patience);
        QVERIFY(m_output.isRunning());
    }

    void waitsForADeviceThatIsSlowToWake()
    {
        QVERIFY(m_server.command(u"suspend-sink speakers 1"_s));
        QVERIFY(m_output.start(*m_file, 0));
        QTest::qWait(2500);
        QVERIFY(m_output.isRunning());
        QCOMPARE(m_output.played(), 0);
        QVERIFY(m_server.command(u"suspend-sink speakers 0"_s));
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > 200, Patience);
    }

    void reportsALossAndStartsAgain_data()
    {
        QTest::addColumn<QString>("loss");
        for (const char* loss :
             {"server dies", "server stalls", "device suspended", "stream ended from a mixer"})
            QTest::newRow(loss) << QString::fromLatin1(loss);
    }

    void reportsALossAndStartsAgain()
    {
        QFETCH(QString, loss);
        QVERIFY(m_output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(m_output.played() > 200, Patience);

        if (loss == u"server dies")
            m_server.kill();
        else if (loss == u"server stalls")
            m_server.setStalled(true);
        else if (loss == u"device suspended")
            QVERIFY(m_server.command(u"suspend-sink speakers 1"_s));
        else
            QVERIFY(m_server.command(u"kill-sink-input 0"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!m_output.isRunning(), Patience);
        QVERIFY(m_output.played() > 200);
        m_output.stop();

        if (loss == u"server dies") {
            // With the server gone start() has to return false, and the server must be back before
            // the commands below can reach it.
            QVERIFY(!m_output.start(*m_file, 0));
            QVERIFY(m_server.start());
        }
        m_server.setStalled(false);
        QVERIFY(m_server.command(u"suspend-sink speakers 0"_s));
        // Starting at 25'000 tells the new run from the first, which began at 0 and was lost
        // early.
        QVERIFY(m_output.start(*m_file, 25'000));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.lastHeard() > 25'000, Patience);
    }

    void startsOnTheDefaultDeviceOfTheMoment()
    {
        QVERIFY(m_output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.lastHeard() > 0, Patience);
        m_output.stop();
        QVERIFY(m_server.command(u"set-default-sink headphones"_s));
        QVERIFY(m_server.listenTo(u"headphones"_s));
        QVERIFY(m_output.start(*m_file, 25'000));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.lastHeard() > 25'000, Patience);
    }

private:
    static constexpr int Length = 30'000;
    static constexpr int Patience = 15'000;

    QTemporaryDir m_folder;
    SoundServer m_server;
    std::optional<WaveFile> m_file;
    // Declared last and so destroyed first, before the file it plays and the server it plays to.
    SystemSoundOutput m_output;
};

QTEST_MAIN(SystemSoundOutputTest)
#include "systemsoundoutputtest.moc"
