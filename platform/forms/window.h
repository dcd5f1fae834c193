#pragma once

#include "formlayout.h"
#include "runtimeerror.h"

#include <QWidget>

namespace Forms {

using WindowHandle = qint32;

// The top-level window of a loaded Form, with the controls of its layout.
class Window final : public QWidget
{
    Q_OBJECT

public:
    explicit Window(const FormLayout& layout, const ControlClasses& controlClasses);
    ~Window() override;

    // Never 0, and never given to another window.
    [[nodiscard]] WindowHandle handle() const { return m_handle; }
    // Throws InvalidWindowHandle unless the handle names a live window.
    [[nodiscard]] static Window& fromHandle(WindowHandle handle);

    // Throws ObjectNotSet unless the layout has a control of that name and type.
    template <typename Control>
    [[nodiscard]] Control& control(const QString& name) const
    {
        auto* found = dynamic_cast<Control*>(m_clientArea->findChild<QObject*>(name));
        if (!found)
            throw RuntimeError(RuntimeError::ObjectNotSet);
        return *found;
    }

    [[nodiscard]] QWidget& clientArea() const { return *m_clientArea; }

    // Replaces the desktop's title bar and borders by `decoration`, which fills the window behind
    // the client area. The window grows by `borders`, so the client area keeps its size.
    void setDecoration(std::unique_ptr<QWidget> decoration, QMargins borders);

    void centreOnScreen();

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void leaveForbiddenStates();
    void createControl(const ControlLayout& layout, const ControlClasses& controlClasses);
    void applyTabOrder(const FormLayout& layout);
    void arrange();

    WindowHandle m_handle = 0;
    QWidget* m_clientArea = nullptr;
    std::unique_ptr<QWidget> m_decoration;
};

} // namespace Forms
