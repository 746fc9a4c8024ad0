#pragma once

#include "engine/base/color.h"

/// The colours of indicator lamps and displays.
namespace lamp {
inline constexpr engine::Color red{1, 0, 0, 1};
inline constexpr engine::Color green{0, 1, 0, 1};
inline constexpr engine::Color blue{0, 0, 1, 1};
}  // namespace lamp
