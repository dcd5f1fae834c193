#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace Testing {

// A private X server with a window manager, and the user's hands and eyes on it. F11 is the
// window manager's key for maximising.
class XDesktop final
{
public:
    static constexpr QSize ScreenSize{1024, 768};

    ~XDesktop();

    // First; the rest is of use only if it succeeds.
    [[nodiscard]] bool start();
    [[nodiscard]] const QProcessEnvironment& environment() const { return m_environment; }

    // Runs xdotool with the blank-separated commands and returns what it prints.
    QString xdotool(const QString& commands) const;
    void click(QPoint position) const;
    void drag(QPoint from, QPoint offset) const;

    // The ids of the visible windows that have that title.
    [[nodiscard]] QStringList windows(QStringView title) const;
    [[nodiscard]] QRect geometry(const QString& window) const;
    // As xprop prints it.
    [[nodiscard]] QByteArray property(const QString& window, const QString& name) const;
    [[nodiscard]] QImage screenshot(const QRect& area) const;

private:
    QByteArray run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_server;
    QProcess m_windowManager;
};

} // namespace Testing
