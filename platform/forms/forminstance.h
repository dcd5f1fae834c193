#pragma once

#include "form.h"

namespace Forms {

// The program-wide instance of one window class: created on first use and kept for the whole run.
// Creating it does not load its window.
class FormInstance final
{
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    explicit FormInstance(Factory factory)
        : m_factory(std::move(factory))
    {
    }

    [[nodiscard]] bool exists() const { return m_form != nullptr; }

    [[nodiscard]] Form& get()
    {
        if (!m_form)
            m_form = m_factory();
        return *m_form;
    }

private:
    Factory m_factory;
    std::unique_ptr<Form> m_form;
};

} // namespace Forms
