#include "form.h"

namespace Forms {

Form::Form(Runtime& runtime, const FormLayout& layout)
    : m_runtime(runtime)
    , m_layout(layout)
{
    connect(&runtime, &Runtime::ending, this, &Form::unload);
}

Form::~Form()
{
    // Destroying a visible window closes it, which must not reach unload() any more.
    if (m_window)
        m_window->disconnect(this);
}

void Form::show()
{
    if (!m_window)
        load();
    Window& shown = window();
    shown.setWindowState(shown.windowState() & ~Qt::WindowMinimized);
    shown.show();
    shown.raise();
    shown.activateWindow();
}

Window& Form::window() const
{
    if (!m_window)
        throw RuntimeError(RuntimeError::ObjectNotSet);
    return *m_window;
}

float Form::Left() const
{
    return toTwips(window().x());
}

float Form::Top() const
{
    return toTwips(window().y());
}

void Form::setLeft(float twips)
{
    window().move(toPixels(twips), window().y());
}

void Form::setTop(float twips)
{
    window().move(window().x(), toPixels(twips));
}

void Form::load()
{
    m_window = std::make_unique<Window>(m_layout, m_runtime.controlClasses());
    connect(m_window.get(), &Window::closed, this, &Form::unload);
    bindEvents();
    Load();
    // After Load, which may have changed the window's outer size.
    window().centreOnScreen();
}

void Form::unload()
{
    if (!m_window)
        return;
    // This runs inside an event of the window or of one of its controls, so deletion must wait.
    // The form finishes the job if it goes first, as when the message loop never ran.
    Window* unloaded = m_window.release();
    unloaded->disconnect(this);
    unloaded->deleteLater();
    connect(this, &QObject::destroyed, unloaded, [unloaded] { delete unloaded; });
}

} // namespace Forms
