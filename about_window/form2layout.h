/*
 * Gives access to the one shared layout of the About window.
 */
#pragma once

#include "forms/formlayout.h"

namespace About {

[[nodiscard]] const Forms::FormLayout& form2Layout();

} // namespace About
