/*
 * Runs a virtual X server and a window manager as child processes and drives that display through
 * command-line tools. start() has to succeed first: it puts the display's number into the shared
 * environment, which run() then hands to each tool. Every query or gesture starts at least one
 * such process and blocks until it ends or the wait times out.
 */
#include "xdesktop.h"

#include "support/files.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Testing {

namespace {

constexpr const char* WindowManagerSettings = R"(
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="F11"><action name="Maximize"/></keybind></keyboard>
  <mouse><context name="Client">
    <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
  </context></mouse>
</openbox_config>)";

} // namespace

XDesktop::~XDesktop()
{
    // The window manager is a client of the server, so it goes first. Waiting here lets both end
    // before the temporary home is removed, since members are destroyed after this body.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        process->terminate();
        process->waitForFinished();
    }
}

bool XDesktop::start()
{
    m_server.start(u"Xvfb"_s, u"-displayfd 1 -nolisten tcp -noreset -screen 0 %1x%2x24"_s
                                  .arg(ScreenSize.width())
                                  .arg(ScreenSize.height())
                                  .split(u' '));
    // The server picks a free display and prints its number as a line; reading before the newline
    // could yield half a number. A server that exits or stays silent makes start() fail.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead())
            return false;
    }

    // Nothing of the developer's own desktop may reach the program.
    for (const QString& name : m_environment.keys()) {
        if (name.contains(QRegularExpression(u"^(QT_|XDG_|WAYLAND_|KDE_|GNOME_|DESKTOP_|DBUS_)"_s)))
            m_environment.remove(name);
    }
    m_environment.insert(u"DISPLAY"_s, u':' + QString::fromLatin1(m_server.readLine().trimmed()));
    m_environment.insert(u"HOME"_s, m_home.path());
    m_environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
    m_environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    // Or libdbus would try to launch a bus for the new display, and leak in doing so.
    m_environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);

    const QString settings = writeFile(m_home.filePath(u"rc.xml"_s), WindowManagerSettings);
    const QString ready = m_home.filePath(u"ready"_s);
    m_windowManager.setProcessEnvironment(m_environment);
    // openbox runs the startup command once it is up, so the file's appearance tells that windows
    // can now be managed.
    m_windowManager.start(u"openbox"_s, {u"--sm-disable"_s, u"--config-file"_s, settings,
                                         u"--startup"_s, u"touch '%1'"_s.arg(ready)});
    return QTest::qWaitFor([&] { return QFile::exists(ready); }, 30'000);
}

QString XDesktop::xdotool(const QString& commands) const
{
    // Splitting at each blank means that no single argument may contain one.
    return QString::fromUtf8(run(u"xdotool"_s, commands.split(u' '))).trimmed();
}

void XDesktop::click(QPoint position) const
{
    xdotool(u"mousemove %1 %2 click 1"_s.arg(position.x()).arg(position.y()));
}

void XDesktop::drag(QPoint from, QPoint offset) const
{
    // The pauses let a window manager take the pointer over; the other moves come in one burst.
    constexpr int Steps = 10;
    QString commands = u"mousemove %1 %2 sleep 0.2 mousedown 1"_s.arg(from.x()).arg(from.y());
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing keeps rounding errors from adding up: an offset of 25 gives
        // 3 at step 1 (2.5 rounded) and exactly 25 at step 10.
        const QPoint next = from + offset * step / Steps;
        commands += u" mousemove %1 %2"_s.arg(next.x()).arg(next.y());
        if (step <= 2)
            commands += u" sleep 0.4"_s;
    }
    xdotool(commands + u" sleep 0.2 mouseup 1"_s);
}

QStringList XDesktop::windows(QStringView title) const
{
    // xdotool searches only names in Latin-1, but prints the UTF-8 one.
    QStringList found =
        xdotool(u"search --onlyvisible --classname kahbuz"_s).split(u'\n', Qt::SkipEmptyParts);
    found.removeIf(
        [&](const QString& window) { return xdotool(u"getwindowname "_s + window) != title; });
    return found;
}

QRect XDesktop::geometry(const QString& window) const
{
    static const QRegularExpression pattern(
        uR"(X=(-?\d+)\sY=(-?\d+)\sWIDTH=(\d+)\sHEIGHT=(\d+))"_s);
    // Without a match the captures are empty and toInt() yields 0, so the caller gets an empty
    // rectangle at the origin.
    const auto match = pattern.match(xdotool(u"getwindowgeometry --shell "_s + window));
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    return {number(1), number(2), number(3), number(4)};
}

QByteArray XDesktop::property(const QString& window, const QString& name) const
{
    return run(u"xprop"_s, {u"-id"_s, window, name});
}

QImage XDesktop::screenshot(const QRect& area) const
{
    return QImage::fromData(run(u"import"_s, u"-silent -window root -depth 8 ppm:-"_s.split(u' ')))
        .copy(area);
}

QByteArray XDesktop::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    // A failed start or a timeout only warns; the caller then gets whatever was printed, possibly
    // nothing.
    if (!process.waitForFinished())
        qWarning() << program << process.errorString();
    return process.readAllStandardOutput();
}

} // namespace Testing
