#pragma once

#include "skin.h"

#include <QCommonStyle>

#include <memory>

namespace Skinning {

// Draws push buttons and frames with a skin's objects.
class SkinStyle final : public QCommonStyle
{
    Q_OBJECT

public:
    // Throws InvalidResource when the skin lacks one of the two objects.
    explicit SkinStyle(std::shared_ptr<const Skin> skin);

    [[nodiscard]] QPalette standardPalette() const override;
    using QCommonStyle::polish;
    void polish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    std::shared_ptr<const Skin> m_skin;
    const SkinObject& m_button;
    const SkinObject& m_frame;
};

// The name of the look that a button in that state shows.
[[nodiscard]] QStringView buttonLook(QStyle::State state, bool isDefault = false);

} // namespace Skinning
