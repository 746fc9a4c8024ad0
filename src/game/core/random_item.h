#pragma once

#include <vector>

#include "engine/base/random.h"

/// Each is as likely as any other. An empty list gives an empty value.
template <class T>
T RandomItem(const std::vector<T>& items) {
    return items.empty() ? T{} : items[engine::RandomInt(0, static_cast<int>(items.size()))];
}
