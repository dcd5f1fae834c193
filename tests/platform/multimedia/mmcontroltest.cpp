/*
 * Drives a sound control through its numbered properties and its buttons, with wave files made in
 * a new folder for each test. Helpers put the file name and the command words, the control answers
 * with events, and m_ticks keeps the position read at each one. The tests compare those ticks, the
 * enabled buttons and the notice label with what each command should lead to.
 */
#include "multimedia/mmcontrol.h"
#include "forms/font.h"
#include "multimedia/systemsoundoutput.h"
#include "support/files.h"
#include "support/refusal.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace Multimedia;
using namespace Testing;
using Forms::RuntimeError;

class MMControlTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The name mixes Arabic letters, a backslash, a hash sign and spaces, all legal in a Unix
        // file name, so a path that is split or decoded wrongly does not find the file. emplace
        // also deletes the previous test's folder.
        m_folder.emplace(QDir::temp().filePath(u"دروس\\الدين #1 XXXXXX"_s));
        m_ticks.clear();
        m_control = std::make_unique<MMControl>(Forms::Extent{9763, 661},
                                                std::make_unique<SystemSoundOutput>());
        m_control->setEventSink([this](int event) {
            QCOMPARE(event, 37);
            m_ticks.append(position());
        });
        m_control->setFont(Forms::toQFont(Forms::defaultFont()));
        m_control->show();
    }

    void cleanup() { m_control.reset(); }

    void playsAndPausesWithoutASoundDevice()
    {
        writeFile(path(), silentWave(60'000));
        command(u"Pause");
        QCOMPARE(position(), 0);
        QVERIFY(m_ticks.isEmpty());

        start();
        // Passes only where no sound output can be opened: the position must still advance, and
        // the notice must say why nothing is heard.
        QTRY_VERIFY(m_ticks.size() > 10 && m_ticks.last() > 200);
        QVERIFY(std::ranges::is_sorted(m_ticks));
        QVERIFY(notice().contains(describe(Failure::NoSoundOutput)));

        // Current at every read, not only at ticks.
        const int before = position();
        // A sleep, unlike qWait, runs no event loop, so no timer can refresh the position in
        // between.
        QTest::qSleep(5);
        QVERIFY(position() > before);

        command(u"PAUSE");
        const int held = position();
        m_ticks.clear();
        QTest::qWait(100);
        QCOMPARE(position(), held);
        QVERIFY(m_ticks.isEmpty());
    }

    void stripJumpsAndTicksOnceForEach()
    {
        writeFile(path(), silentWave(12'000));
        QCOMPARE(enabledButtons(), u"");
        open();
        QCOMPARE(enabledButtons(), u"next play step");

        for (const QStringView button :
             {u"step", u"step", u"step", u"back", u"prev", u"next", u"stop"})
            click(button);
        // A step is 5000 ms and stops at the ends: 5000, 10'000, then 12'000 rather than 15'000;
        // back gives 12'000 - 5000 = 7000. Seven clicks leave seven ticks.
        QCOMPARE(m_ticks, (QList{5000, 10'000, 12'000, 7000, 0, 12'000, 0}));

        click(u"play");
        QCOMPARE(enabledButtons(), u"prev next pause back step stop");
        click(u"step");
        click(u"prev");
        // After step and prev while playing, the position is back near the start, and the enabled
        // pause button shows that play goes on.
        QVERIFY(m_ticks.last() < 5000);
        QVERIFY(enabledButtons().contains(u"pause"));
        click(u"next");
        QCOMPARE(enabledButtons(), u"prev play back stop");
    }

    void refusesBadPuts()
    {
        const auto refusal = [this](int id, const QVariant& value) {
            return refusalOf([&] { m_control->put(id, value); });
        };
        QCOMPARE(refusal(23, u"rewind"_s), RuntimeError::InvalidPropertyValue);
        QCOMPARE(refusal(23, 5), RuntimeError::TypeMismatch);
        QCOMPARE(refusal(22, QVariant()), RuntimeError::TypeMismatch);
        QCOMPARE(refusal(37, 0), RuntimeError::NoSuchMember);

        m_control->put(21, u"waveaudio"_s);
        QCOMPARE(refusal(23, u"open"_s), RuntimeError::InvalidPropertyValue);
        m_control->put(21, QString());
        m_control->put(22, path());
        // Opening needs both values: before, 22 was not set; now 21 is empty again.
        QCOMPARE(refusal(23, u"open"_s), RuntimeError::InvalidPropertyValue);
    }

    void badFileIsExplainedAndCanBeMended_data()
    {
        QTest::addColumn<Failure>("failure");
        for (const Failure failure : {Failure::Missing, Failure::Empty, Failure::NotWave,
                                      Failure::Folder, Failure::Unreadable}) {
            QTest::addRow("%d", static_cast<int>(failure)) << failure;
        }
    }

    void badFileIsExplainedAndCanBeMended()
    {
        QFETCH(Failure, failure);
        if (failure == Failure::Empty)
            writeFile(path(), {});
        if (failure == Failure::NotWave)
            writeFile(path(), "ID3 this is something else");
        if (failure == Failure::Folder)
            QVERIFY(QDir().mkdir(path()));
        // Permissions would not stop root, and a pipe is also the one file that could hang.
        if (failure == Failure::Unreadable)
            QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);

        start();
        // None of these commands may throw: a bad file is reported through failure() and the
        // notice, not as a RuntimeError.
        command(u"Pause");
        QCOMPARE(m_control->failure(), failure);
        QCOMPARE(notice(), describe(failure) + u": kahbuz.wav"_s);
        const auto* label = m_control->findChild<QLabel*>();
        QVERIFY(label->sizeHint().width() <= label->width());
        QCOMPARE(enabledButtons(), u"");
        QVERIFY(m_ticks.isEmpty());

        // At most one of these two calls finds something to remove; the other just fails. The pipe
        // has to go, since opening one for writing waits for a reader.
        QDir().rmdir(path());
        QFile::remove(path());
        writeFile(path(), silentWave(60'000));
        open();
        QCOMPARE(notice(), u"");
        command(u"play");
        QTRY_VERIFY(position() > 0);
    }

private:
    [[nodiscard]] QString path() const { return m_folder->filePath(u"kahbuz.wav"_s); }
    [[nodiscard]] int position() const { return m_control->get(37).toInt(); }
    void command(QStringView word) { m_control->put(23, word.toString()); }

    void open()
    {
        m_control->put(21, u"waveaudio"_s);
        // The last backslash is a separator, the one in the folder's name is not, so turning all
        // of them into slashes would miss the file.
        m_control->put(22, m_folder->path() + u"\\kahbuz.wav"_s);
        command(u"open");
    }

    void start()
    {
        open();
        command(u"play");
    }

    void click(QStringView button)
    {
        QTest::mouseClick(m_control->findChild<QPushButton*>(button.toString()), Qt::LeftButton);
    }

    [[nodiscard]] QString enabledButtons() const
    {
        QStringList names;
        for (const auto* button : m_control->findChildren<QPushButton*>()) {
            if (button->isEnabled())
                names.append(button->objectName());
        }
        return names.join(u' ');
    }

    [[nodiscard]] QString notice() const
    {
        const auto* label = m_control->findChild<QLabel*>();
        // A hidden label counts as no notice, whatever text it still holds.
        return label->isVisible() ? label->text() : QString();
    }

    std::optional<QTemporaryDir> m_folder;
    std::unique_ptr<MMControl> m_control;
    QList<int> m_ticks;
};

QTEST_MAIN(MMControlTest)
#include "mmcontroltest.moc"
