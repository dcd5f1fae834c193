#pragma once

#include "runtime.h"
#include "window.h"

namespace Forms {

// An instance of a window class. It outlives its window: show() loads one when there is none, and
// closing the window unloads it. Every load builds the layout, then calls bindEvents(), then
// raises Load(), and only then shows the window.
class Form : public QObject
{
    Q_OBJECT

public:
    ~Form() override;

    // Modeless and without an owner. A window that is already shown comes to the front.
    void show();

    [[nodiscard]] bool isLoaded() const { return m_window != nullptr; }
    // This and everything below throw ObjectNotSet while the form is not loaded.
    [[nodiscard]] Window& window() const;
    [[nodiscard]] WindowHandle handle() const { return window().handle(); }

    // The window's edges on the screen, in twips. Setting one moves the window at once.
    [[nodiscard]] float Left() const;
    [[nodiscard]] float Top() const;
    void setLeft(float twips);
    void setTop(float twips);

protected:
    // `layout` must outlive the form.
    explicit Form(Runtime& runtime, const FormLayout& layout);

    virtual void bindEvents() = 0;
    virtual void Load() = 0;

    [[nodiscard]] Runtime& runtime() const { return m_runtime; }

    // Wraps a member function so that it runs under the runtime, and only for as long as the
    // window that is loaded now stays loaded.
    template <typename Derived, typename... Arguments>
    [[nodiscard]] auto handler(void (Derived::*function)(Arguments...))
    {
        return [this, function, boundTo = handle()](Arguments... arguments) {
            if (isLoaded() && handle() == boundTo)
                m_runtime.runHandler(
                    [&] { (static_cast<Derived*>(this)->*function)(arguments...); });
        };
    }

private:
    void load();
    void unload();

    Runtime& m_runtime;
    const FormLayout& m_layout;
    std::unique_ptr<Window> m_window;
};

} // namespace Forms
