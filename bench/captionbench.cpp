// Plays the whole narration twice, with the caption handler and without it, and prints how far the
// caption lags behind the position and what it costs. Run it with a sound server and without one
// (PULSE_SERVER=unix:/nonexistent): the first should take at most 1.5 times the CPU of the second.

#include "app/program.h"
#include "forms/desktophost.h"
#include "forms/dispatch.h"
#include "lesson_window/captiontimeline.h"
#include "multimedia/mmcontrol.h"
#include "shell/desktopshell.h"
#include "skin/skinlabel.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;
using Lesson::CaptionTimeline;
using Multimedia::MMControl;

namespace {

// Notes, whenever the label is painted with the next line, how far the position is past that line's
// threshold.
class LagProbe final : public QObject
{
public:
    explicit LagProbe(const MMControl& control, Skinning::SkinLabel& label)
        : m_control(control)
        , m_label(label)
    {
        label.installEventFilter(this);
    }

    [[nodiscard]] std::vector<int> lags() const { return m_lags; }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const std::size_t next = m_lags.size() + 1;
        if (event->type() == QEvent::Paint && next < CaptionTimeline.size() &&
            m_label.text() == CaptionTimeline[next].Line)
            m_lags.push_back(m_control.get(MMControl::PlaybackPosition).toInt() -
                             CaptionTimeline[next].Threshold);
        return false;
    }

    const MMControl& m_control;
    const Skinning::SkinLabel& m_label;
    std::vector<int> m_lags;
};

// Plays from the start to the end and returns the share of one core that it took, in per cent.
double playThrough(const Forms::Window& window)
{
    window.control<QPushButton>(u"Command1"_s).click();
    const auto* pause =
        window.control<MMControl>(u"MMControl1"_s).findChild<QPushButton*>(u"pause"_s);
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu = std::clock();
    while (pause->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    return 100 * cpuSeconds / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Forms::DesktopHost host(argv[0]);
    Desktop::DesktopShell shell;
    App::Program program(host, shell);
    program.start();
    QCoreApplication::processEvents();

    const Forms::Window& window = program.Form1().get().window();
    auto& control = window.control<MMControl>(u"MMControl1"_s);
    const LagProbe probe(control, window.control<Skinning::SkinLabel>(u"SkinLabel2"_s));

    const double withCaptions = playThrough(window);
    std::vector<int> lags = probe.lags();
    if (lags.size() + 1 != CaptionTimeline.size()) {
        std::fprintf(stderr, "only %zu thresholds were followed by their line\n", lags.size());
        return EXIT_FAILURE;
    }
    std::ranges::sort(lags);
    std::printf("measured:              %s\n", control.failure() == Multimedia::Failure::None
                                                   ? "through a sound server"
                                                   : "by the clock, with no sound server");
    std::printf("caption lag, median:   %d ms (target: at most 17)\n", lags[lags.size() / 2]);
    std::printf("caption lag, maximum:  %d ms (target: at most 40)\n", lags.back());
    std::printf("CPU with captions:     %.3f %% of one core\n", withCaptions);
    std::fflush(stdout);

    control.setEventSink({});
    const double without = playThrough(window);
    std::printf("CPU without captions:  %.3f %% of one core\n", without);
    std::printf("caption work:          %.3f %% of one core (target: at most 0.3)\n",
                withCaptions - without);
    return EXIT_SUCCESS;
}
