/*
 * Gives access to the layout that Form1 is built from.
 */
#pragma once

#include "forms/formlayout.h"

namespace Lesson {

[[nodiscard]] const Forms::FormLayout& form1Layout();

} // namespace Lesson
