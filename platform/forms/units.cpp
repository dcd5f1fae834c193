/*
 * Converts between twips, pixels, points and extents. The conversions to pixels all end in
 * toPixels(double), so they share the rounding of toInt32().
 */
#include "units.h"

#include "conversion.h"

namespace Forms {

namespace {
// An inch has 1440 twips and 96 pixels: 1440 / 96 = 15.
constexpr double TwipsPerPixel = 15;
constexpr double TwipsPerPoint = 20;
// An inch is 2540 hundredths of a millimetre, so 1440 twips become an extent of 2540.
constexpr double ExtentUnitsPerTwip = 2540.0 / 1440.0;
} // namespace

float toTwips(qreal pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}

int toPixels(double twips)
{
    return toInt32(twips / TwipsPerPixel);
}

QSize toPixels(TwipSize size)
{
    return {toPixels(size.width), toPixels(size.height)};
}

QRect toPixels(const TwipRect& rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

QSize toPixels(Extent extent)
{
    return {toPixels(extent.width / ExtentUnitsPerTwip),
            toPixels(extent.height / ExtentUnitsPerTwip)};
}

int pointsToPixels(double points)
{
    // 9 points are 180 twips, which make 12 pixels.
    return toPixels(points * TwipsPerPoint);
}

Extent extentOf(const TwipRect& rect)
{
    return {qRound(rect.width * ExtentUnitsPerTwip), qRound(rect.height * ExtentUnitsPerTwip)};
}

} // namespace Forms
