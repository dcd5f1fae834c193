// Prints the time from the start of the process to the painted lesson window, and the resident
// memory then and after a minute of playback. It measures fresh copies of itself, which start the
// program just as its own main() does, on the current display or else offscreen.

#include "app/program.h"
#include "forms/desktophost.h"
#include "shell/desktopshell.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int Starts = 11;

double residentMegabytes()
{
    QFile statistics(u"/proc/self/statm"_s);
    if (!statistics.open(QIODevice::ReadOnly))
        return qQNaN();
    return statistics.readAll().split(' ').value(1).toDouble() * getpagesize() / 1e6;
}

int runProgram(const char* name, bool play)
{
    Forms::DesktopHost host(name);
    Desktop::DesktopShell shell;
    App::Program program(host, shell);
    program.start();

    // A window is painted and flushed within the event that exposes it.
    const Forms::Window& window = program.Form1().get().window();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!play) {
        std::puts("painted");
        std::fflush(stdout);
        return EXIT_SUCCESS;
    }

    std::printf("resident after start-up:  %.1f MB (target: under 60)\n", residentMegabytes());
    window.control<QPushButton>(u"Command1"_s).click();
    QTimer::singleShot(60s, Qt::PreciseTimer, &program.runtime(), [&] {
        std::printf("resident after 60 s:      %.1f MB (target: under 60)\n", residentMegabytes());
        program.runtime().end();
    });
    return host.runMessageLoop();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2)
        return runProgram(argv[0], qstrcmp(argv[1], "play") == 0);

    const QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<qint64> times;
    for (int i = 0; i < Starts; ++i) {
        QProcess copy;
        QElapsedTimer clock;
        clock.start();
        copy.start(QCoreApplication::applicationFilePath(), {u"show"_s});
        if (!copy.waitForReadyRead()) {
            std::fprintf(stderr, "the window was never painted\n");
            return EXIT_FAILURE;
        }
        times.push_back(clock.elapsed());
        copy.waitForFinished();
    }
    std::ranges::sort(times);
    std::printf("start to painted window:  median %lld ms, maximum %lld ms (target: at most 150)\n",
                times[Starts / 2], times.back());
    std::fflush(stdout);
    return QProcess::execute(QCoreApplication::applicationFilePath(), {u"play"_s});
}
