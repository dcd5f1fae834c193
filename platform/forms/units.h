#pragma once

#include <QRect>

// Pixels here are Qt's device-independent ones, taken as 96 to the inch.
namespace Forms {

struct TwipSize
{
    int width = 0;
    int height = 0;
};

struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The size that a component stores, in hundredths of a millimetre.
struct Extent
{
    int width = 0;
    int height = 0;

    friend bool operator==(Extent, Extent) = default;
};

[[nodiscard]] float toTwips(qreal pixels);
[[nodiscard]] int toPixels(double twips);
[[nodiscard]] QSize toPixels(TwipSize size);
[[nodiscard]] QRect toPixels(const TwipRect& rect);
[[nodiscard]] QSize toPixels(Extent extent);
[[nodiscard]] int pointsToPixels(double points);
[[nodiscard]] Extent extentOf(const TwipRect& rect);

} // namespace Forms
