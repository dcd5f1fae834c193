/*
 * Converts loosely typed property values, throwing RuntimeError where no conversion fits.
 */
#include "conversion.h"

#include "runtimeerror.h"

#include <cmath>
#include <limits>

namespace Forms {

qint32 toInt32(const QVariant& value)
{
    if (value.typeId() == QMetaType::Int)
        return value.value<int>();

    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // NaN must be caught here, as it would slip past both range comparisons below.
    if (!isNumber || std::isnan(number))
        throw RuntimeError(RuntimeError::TypeMismatch);

    // Rounded before the range test, so 2147483647.4 is accepted; 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(number);
    if (rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<qint32>(rounded);
}

QString toText(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return value.value<QString>();
}

} // namespace Forms
