#pragma once

#include <vector>

namespace Vantor::Helpers {

/// Picks indices so that none comes twice in a row. In both operations `max` counts the candidates from `min`.
class RandomHelper {
public:
    int Range(int min, int max);

    /// `count` distinct candidates in random order.
    static std::vector<int> RandomList(int min, int max, int count);

private:
    int _old = 0;
};

}  // namespace Vantor::Helpers
