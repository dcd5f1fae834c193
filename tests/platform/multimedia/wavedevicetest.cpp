/*
 * Tests how a wave device keeps its state and position, on a fake output that makes no sound. The
 * fake records each start position, and the tests set its heard and running fields to act out
 * sound being played, finished or lost. Each test begins with a 60 second file already playing and
 * 1234 ms heard.
 */
#include "multimedia/wavedevice.h"
#include "support/files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Multimedia;
using State = WaveDevice::State;

namespace {

struct FakeOutput final : SoundOutput
{
    bool start(WaveFile&, qint64 position) override
    {
        starts.append(position);
        heard = 0;
        running = isPluggedIn;
        return running;
    }
    void stop() override { running = false; }
    [[nodiscard]] qint64 played() const override { return heard; }
    [[nodiscard]] bool isRunning() const override { return running; }

    QList<qint64> starts;
    qint64 heard = 0;
    bool running = false;
    bool isPluggedIn = true;
};

} // namespace

class WaveDeviceTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto output = std::make_unique<FakeOutput>();
        // The device owns the output; this pointer only gives the tests access to its fields and
        // is valid until cleanup resets the device.
        m_output = output.get();
        m_device = std::make_unique<WaveDevice>(std::move(output));
        m_path = Testing::writeFile(m_folder.filePath(u"a.wav"_s), Testing::silentWave(60'000));
        m_device->open(m_path);
        m_device->play();
        m_output->heard = 1234;
    }

    void cleanup() { m_device.reset(); }

    void positionIsWhatWasHeardAcrossAPause()
    {
        QCOMPARE(m_device->position(), 1234);
        m_device->pause();
        QVERIFY(!m_output->running);
        m_device->play();
        m_output->heard = 6;
        // The output counts from its own start, so the position is the 1234 at the pause plus the
        // 6 heard since.
        QCOMPARE(m_device->position(), 1240);
        QCOMPARE(m_output->starts, (QList<qint64>{0, 1234}));
    }

    void openKeepsTheSameFileAndClosesAnother()
    {
        m_device->open(m_path);
        m_device->play();
        // play() on a device still playing neither rewinds nor starts the output again.
        QCOMPARE(m_device->position(), 1234);
        QCOMPARE(m_output->starts.size(), 1);

        m_device->open(Testing::writeFile(m_folder.filePath(u"b.wav"_s), Testing::silentWave(10)));
        QCOMPARE(m_device->state(), State::Halted);
        QCOMPARE(m_device->position(), 0);
        QVERIFY(!m_output->running);
    }

    void openNoticesThatTheFileWasReplaced()
    {
        // Written over where it is.
        Testing::writeFile(m_path, Testing::silentWave(20));
        m_device->open(m_path);
        QCOMPARE(m_device->length(), 20);

        // Another of the same size moved into its place.
        const QString other = Testing::writeFile(
            m_folder.filePath(u"b.wav"_s), Testing::wave({.rate = 16'000}, QByteArray(320, '\0')));
        // The size is the same, so size alone cannot reveal the swap. 320 bytes are 160 frames of
        // 16 bits, which last 10 ms at 16'000 a second.
        QVERIFY(QFile::remove(m_path) && QFile::rename(other, m_path));
        m_device->open(m_path);
        QCOMPARE(m_device->length(), 10);
    }

    void haltsAtTheEndAndPlaysAgainFromTheStart()
    {
        QSignalSpy ticks(m_device.get(), &WaveDevice::positionTick);
        // The output has run 20 ms past the end; the position must still stop at 60'000, with one
        // last tick and no more.
        m_output->heard = 60'020;
        QTRY_COMPARE(m_device->state(), State::Halted);
        QCOMPARE(m_device->position(), 60'000);
        QVERIFY(!ticks.wait(100));
        QCOMPARE(ticks.size(), 1);

        m_device->play();
        QCOMPARE(m_output->starts, (QList<qint64>{0, 0}));
    }

    void carriesOnByTheClockWhenTheSoundIsLost()
    {
        m_output->running = m_output->isPluggedIn = false;
        QTRY_COMPARE(m_device->failure(), Failure::NoSoundOutput);
        QVERIFY(m_device->position() >= 1234);
        QTRY_VERIFY(m_device->position() > 1300);

        m_output->isPluggedIn = true;
        m_device->play();
        QCOMPARE(m_device->failure(), Failure::None);
        // The sound resumes where the clock had got to, not at 1234 where it was lost.
        QVERIFY(m_output->starts.last() > 1300);
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
    FakeOutput* m_output = nullptr;
    std::unique_ptr<WaveDevice> m_device;
};

QTEST_GUILESS_MAIN(WaveDeviceTest)
#include "wavedevicetest.moc"
