#pragma once

#include "game/input/controls.h"
#include "game/prelude.h"

/// Makes its object's image show a button as it looks on the pad in use.
class PadGlyph : public Component {
public:
    CrossGamepadControl control = CrossGamepadControl::FaceDown;

    static void Describe(Type<PadGlyph>& type);

private:
    void OnEnable() override;
};
