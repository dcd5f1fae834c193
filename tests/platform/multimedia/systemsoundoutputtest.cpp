#include "multimedia/systemsoundoutput.h"
#include "multimedia/wavefile.h"
#include "support/files.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Multimedia;

// Plays into a private sound server and listens to what comes out of it.
class SystemSoundOutputTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty())
            QSKIP("PulseAudio is not installed");

        const QString socket = m_folder.filePath(u"socket"_s);
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            qputenv(variable, QFile::encodeName(m_folder.path()));
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_server.start(u"pulseaudio"_s,
                       {u"-n"_s, u"--exit-idle-time=-1"_s, u"--disable-shm"_s,
                        u"--load=module-null-sink format=s16le rate=8000 channels=1 norewinds=1"_s,
                        u"--load=module-native-protocol-unix auth-anonymous=1 socket="_s + socket});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), Patience);
        m_recorder.start(
            u"parec"_s,
            u"-d null.monitor --format=s16le --rate=8000 --channels=1 --latency-msec=10"_s.split(
                u' '));
        QVERIFY(m_recorder.waitForReadyRead(Patience));

        // Every sample's value tells its place in the recording, in milliseconds.
        QByteArray samples;
        for (qint16 millisecond = 0; millisecond < Length; ++millisecond)
            samples += QByteArray(reinterpret_cast<const char*>(&millisecond), 2).repeated(8);
        m_file.emplace(
            Testing::writeFile(m_folder.filePath(u"a.wav"_s), Testing::wave({}, samples)));
    }

    void cleanupTestCase()
    {
        for (QProcess* process : {&m_recorder, &m_server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    void playsFromThePositionThroughToTheEnd()
    {
        SystemSoundOutput output;
        QVERIFY(output.start(*m_file, Length - 1500));
        QTRY_VERIFY_WITH_TIMEOUT(output.played() > 1500, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(listen().contains(Length - 1), Patience);
        QVERIFY(m_heard.first() >= Length - 1500);
        QVERIFY(m_heard.first() < Length - 1300);
        QVERIFY(std::ranges::is_sorted(m_heard));
    }

    void fallsSilentWhenStopped()
    {
        SystemSoundOutput output;
        m_heard.clear();
        QVERIFY(output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(listen().contains(500), Patience);
        output.stop();
        QTest::qWait(1000);
        listen();
        m_heard.clear();
        QTest::qWait(300);
        QCOMPARE(listen(), QList<qint16>());
    }

    void survivesTheLossOfTheServer()
    {
        SystemSoundOutput output;
        QVERIFY(output.start(*m_file, 0));
        QTRY_VERIFY_WITH_TIMEOUT(output.played() > 200, Patience);
        m_server.kill();
        QTRY_VERIFY_WITH_TIMEOUT(!output.isRunning(), Patience);
        QVERIFY(output.played() > 200);
        QVERIFY(!output.start(*m_file, 0));
    }

private:
    static constexpr qint16 Length = 30'000;
    static constexpr int Patience = 15'000;

    // Everything but silence that has come out so far.
    const QList<qint16>& listen()
    {
        for (qint16 sample = 0; m_recorder.bytesAvailable() >= 2;) {
            m_recorder.read(reinterpret_cast<char*>(&sample), 2);
            if (sample != 0)
                m_heard.append(sample);
        }
        return m_heard;
    }

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_recorder;
    std::optional<WaveFile> m_file;
    QList<qint16> m_heard;
};

QTEST_MAIN(SystemSoundOutputTest)
#include "systemsoundoutputtest.moc"
