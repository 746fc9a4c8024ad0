/*
 * Draws numbers through Tools, remembering the last one so that the next draw can avoid it.
 */
#include "game/core/random_helper.h"

#include "game/core/tools.h"

namespace Vantor::Helpers {

int RandomHelper::Range(int min, int max) {
    // Tools works on offsets from min here: with min 5, max 3 and 6 drawn last, offset 1 is left
    // out and the result is 5 or 7.
    return _old = min + Tools::RandomUnique(0, max, _old - min);
}

std::vector<int> RandomHelper::RandomList(int min, int max, int count) {
    return Tools::RandomList(min, max, count);
}

}  // namespace Vantor::Helpers
