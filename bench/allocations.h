#pragma once

#include <cstddef>

/// How often this thread has called `new`. The libraries that allocate for themselves are not counted.
size_t AllocationCount();
