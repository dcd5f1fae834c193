#include "desktophost.h"

#include "font.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace Forms {

namespace {

// Room for the icon and the boxes that a window manager puts beside a title.
constexpr int TitleBarFurniture = 150;

QByteArrayList qtArguments(const char* programName)
{
    QByteArrayList arguments{programName};
    // Wayland lets no window place itself, which centring and dragging need; XWayland does.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        arguments << "-platform"
                  << "xcb;wayland";
    }
    return arguments;
}

std::vector<char*> pointersTo(QByteArrayList& arguments)
{
    std::vector<char*> pointers;
    for (QByteArray& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

DesktopHost::DesktopHost(const char* programName)
    : m_arguments(qtArguments(programName))
    , m_argv(pointersTo(m_arguments))
    , m_argc(static_cast<int>(m_arguments.size()))
    , m_application(m_argc, m_argv.data())
{
    // For message boxes and tooltips: the desktop's own font may have no Arabic.
    QApplication::setFont(toQFont({.face = defaultFont().face, .points = 10.5}));
}

QString DesktopHost::programFolder() const
{
    const QString folder = QCoreApplication::applicationDirPath();
    // Callers would take a backslash at the end of the folder's name for a separator.
    return folder.endsWith(u'\\') ? folder + u'/' : folder;
}

void DesktopHost::showMessageBox(const Message& message)
{
    const auto icon = message.style == CriticalStyle ? QMessageBox::Critical : QMessageBox::NoIcon;
    // On the heap, because its owner can be destroyed, and the box with it, while it is open.
    const QPointer box = new QMessageBox(icon, message.title, message.prompt, QMessageBox::Ok,
                                         QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->button(QMessageBox::Ok)->setText(u"موافق"_s);
    box->button(QMessageBox::Ok)->setIcon({});
    // QMessageBox sizes itself by the prompt alone and would cut a long title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int width = box->fontMetrics().horizontalAdvance(message.title) + TitleBarFurniture;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
    }
    box->exec();
    delete box;
}

void DesktopHost::exit(int status)
{
    m_exitStatus = status;
    QCoreApplication::exit(status);
}

int DesktopHost::runMessageLoop()
{
    // Qt forgets an exit that is asked for before the loop runs, as after a failed Load.
    return m_exitStatus ? *m_exitStatus : QApplication::exec();
}

} // namespace Forms
