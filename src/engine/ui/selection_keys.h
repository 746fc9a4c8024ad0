#pragma once

#include "engine/ui/ui_actions.h"

namespace engine {

/// Moves and uses the selection as the arrow keys, the directional pad and Submit ask.
class SelectionKeys {
public:
    void Update(const UiActions& actions);

private:
    /// Along one axis; zero between the repeats of a held direction.
    Vec2 Step(const UiActions& actions);

    float untilRepeat = 0;
};

}  // namespace engine
