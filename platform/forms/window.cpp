/*
 * Builds a top-level window from a layout and keeps it findable by its handle while it lives. The
 * constructor sizes the window, creates the controls in layout order, links their tab order and
 * then enters the window in the handle table. The controls sit in a client area instead of the
 * window itself, so that a decoration can surround them; arrange() fits both to the current size
 * and margins. Show and state events lead to WindowManager, which settles the minimise and
 * maximise boxes with the desktop.
 */
#include "window.h"

#include "frame.h"
#include "windowmanager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <map>

namespace Forms {

namespace {

QHash<WindowHandle, Window*>& handleTable()
{
    static QHash<WindowHandle, Window*> table;
    return table;
}

WindowHandle nextHandle()
{
    static WindowHandle last = 0;
    return ++last;
}

Qt::WindowFlags flagsFor(const FormLayout& layout)
{
    // With CustomizeWindowHint Qt takes the boxes from the hints given here instead of adding its
    // defaults.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMaximizeButtonHint, layout.maximiseBox);
    flags.setFlag(Qt::WindowMinimizeButtonHint, layout.minimiseBox);
    return flags;
}

Qt::CursorShape cursorFor(MousePointer pointer)
{
    switch (pointer) {
    case MousePointer::NoDrop:
        return Qt::ForbiddenCursor;
    case MousePointer::ArrowQuestion:
        return Qt::WhatsThisCursor;
    case MousePointer::Default:
        break;
    }
    return Qt::ArrowCursor;
}

void applyLayout(QWidget& widget, const ControlLayout& layout)
{
    widget.setGeometry(toPixels(layout.place));
    widget.setToolTip(layout.toolTip);
    widget.setCursor(cursorFor(layout.mousePointer));
    if (layout.font)
        widget.setFont(toQFont(*layout.font));
    if (layout.textColor.isValid()) {
        // Only this role is set, so the other colours still come from the parent.
        QPalette palette;
        palette.setColor(QPalette::WindowText, layout.textColor);
        widget.setPalette(palette);
    }
}

} // namespace

Window::Window(const FormLayout& layout, const ControlClasses& controlClasses)
    : QWidget(nullptr, flagsFor(layout))
    , m_handle(nextHandle())
    , m_clientArea(new QWidget(this))
{
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setWindowIcon(QIcon(QPixmap(layout.icon)));
    // Controls without a font of their own inherit this one.
    setFont(toQFont(defaultFont()));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    resize(toPixels(layout.clientArea));
    // Qt holds back the resize event of a hidden window until it is shown, so the client area is
    // placed by hand.
    arrange();

    for (const ControlLayout& control : layout.controls)
        createControl(control, controlClasses);
    // No button starts with the focus, so a stray space bar presses none.
    m_clientArea->setFocusPolicy(Qt::ClickFocus);
    m_clientArea->setFocus();
    // Comes after the focus policy is set, because setTabOrder() ignores a widget that takes no
    // focus.
    applyTabOrder(layout);

    // Last, because the destructor does not run when creating a control throws.
    handleTable().insert(m_handle, this);
}

Window::~Window()
{
    handleTable().remove(m_handle);
}

Window& Window::fromHandle(WindowHandle handle)
{
    // An unknown handle yields null.
    Window* window = handleTable().value(handle);
    if (!window)
        throw RuntimeError(RuntimeError::InvalidWindowHandle);
    return *window;
}

void Window::setDecoration(std::unique_ptr<QWidget> decoration, QMargins borders)
{
    const bool wasVisible = isVisible();
    // Read before the margins change, since this is the size to be kept.
    const QSize clientSize = m_clientArea->size();
    // Qt gives a window with customised boxes a title bar, frameless or not.
    setWindowFlags((windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);

    // Destroys any earlier decoration. The window is also its Qt parent, but the member is
    // destroyed before the QWidget base, so it is deleted once.
    m_decoration = std::move(decoration);
    m_decoration->setParent(this);
    m_decoration->lower();
    m_decoration->show();

    setContentsMargins(borders);
    setMinimumSize(m_decoration->minimumSize());
    // A client area of 400 by 300 with borders of 4, and 30 at the top, needs 408 by 334;
    // arrange() takes the same margins off again. A larger minimum size wins.
    resize(clientSize.grownBy(borders));
    arrange();

    // Changing a window's flags hides it.
    if (wasVisible)
        show();
}

void Window::centreOnScreen()
{
    // screenAt() returns null when the pointer is on no screen; the window's own screen then
    // serves.
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = (underPointer ? underPointer : screen())->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

// A spontaneous event comes from the window system; the one that the program's own
// setWindowState() raises is not, and is passed over. The queued call is dropped if the window is
// destroyed first.
void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Later, because Qt has not finished taking the new state in.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous())
        QMetaObject::invokeMethod(this, &Window::leaveForbiddenStates, Qt::QueuedConnection);
}

void Window::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void Window::resizeEvent(QResizeEvent*)
{
    arrange();
}

void Window::showEvent(QShowEvent*)
{
    // The native window exists by now but is not yet mapped. When setDecoration() shows the window
    // again, this runs again with the new flags.
    WindowManager::announceBoxes(*windowHandle());
}

void Window::leaveForbiddenStates()
{
    // A state is forbidden when the flags lack its box: without a maximise box, Maximized is
    // cleared below, provided the window manager offers it.
    Qt::WindowStates forbidden;
    forbidden.setFlag(Qt::WindowMaximized, !windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    forbidden.setFlag(Qt::WindowMinimized, !windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    if (!isVisible() || !(windowState() & forbidden))
        return;
    // Openbox offers every box whatever it is told. One that heeds the window has a reason of its
    // own to hide it, such as showing the desktop.
    setWindowState(windowState() & ~(forbidden & WindowManager::offeredStates(*windowHandle())));
}

void Window::createControl(const ControlLayout& layout, const ControlClasses& controlClasses)
{
    // An unregistered class yields an empty function.
    const ControlFactory create = controlClasses.value(layout.controlClass.toString());
    if (!create)
        throw RuntimeError(RuntimeError::CannotCreateControl);

    // A container is looked up among the controls made so far, so a frame listed after its
    // contents ends in ObjectNotSet.
    QWidget* container =
        layout.container.isEmpty() ? m_clientArea : &control<Frame>(layout.container);
    QObject* created = create(layout, container);
    created->setObjectName(layout.name);
    // An object that is not a widget gets its name and nothing else from the layout.
    if (auto* widget = qobject_cast<QWidget*>(created))
        applyLayout(*widget, layout);
}

void Window::applyTabOrder(const FormLayout& layout)
{
    // The map sorts by tab index: rows with 3, 0 and 1 are linked as 0, 1, 3. Of two rows with the
    // same index, emplace() keeps the first.
    std::map<int, QWidget*> byTabIndex;
    for (const ControlLayout& row : layout.controls) {
        if (row.tabIndex)
            byTabIndex.emplace(*row.tabIndex, &control<QWidget>(row.name));
    }

    // The client area has the focus at the start, so the first Tab goes to the lowest index.
    QWidget* previous = m_clientArea;
    for (const auto& [tabIndex, widget] : byTabIndex) {
        // A frame's children have tab indices of their own; a component's go where it does.
        QList<QWidget*> stops{widget};
        if (!qobject_cast<Frame*>(widget))
            stops += widget->findChildren<QWidget*>();
        for (QWidget* stop : std::as_const(stops)) {
            if (stop->focusPolicy() == Qt::NoFocus)
                continue;
            setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void Window::arrange()
{
    // The margins are zero until setDecoration() sets them, so an undecorated window is all client
    // area.
    m_clientArea->setGeometry(rect().marginsRemoved(contentsMargins()));
    if (m_decoration)
        m_decoration->setGeometry(rect());
}

} // namespace Forms
