#pragma once

#include "forms/dispatch.h"
#include "forms/font.h"
#include "forms/units.h"

#include <QWidget>

#include <array>

namespace Skinning {

// A label that draws its text right to left, centred and wrapped. Text that would not fit is drawn
// smaller rather than cut, because the fonts that stand in for the layouts' own run wider.
class SkinLabel final : public QWidget, public Forms::Dispatch
{
    Q_OBJECT

public:
    enum Member : Forms::DispatchId { Text = 0 };

    struct Settings
    {
        Forms::Extent extent{};
        QString text{};
        Forms::Font font = Forms::defaultFont();
        // Kept with the label; they change nothing in how it is drawn.
        std::array<quint32, 3> values{};
    };

    explicit SkinLabel(Settings settings, QWidget* parent = nullptr);

    [[nodiscard]] QVariant get(Forms::DispatchId id) const override;
    void put(Forms::DispatchId id, const QVariant& value) override;

    [[nodiscard]] const QString& text() const { return m_settings.text; }
    [[nodiscard]] const Settings& settings() const { return m_settings; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showLatestText();

    Settings m_settings;
    QString m_shownText;
    bool m_isShowPending = false;
};

} // namespace Skinning
