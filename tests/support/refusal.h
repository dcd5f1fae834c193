#pragma once

#include "forms/runtimeerror.h"

namespace Testing {

// The number of the runtime error that the operation throws, or 0.
template <typename Operation>
int refusalOf(const Operation& operation)
{
    try {
        operation();
    } catch (const Forms::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

} // namespace Testing
