#pragma once

#include "game/prelude.h"

class MouseLook;

/// Lets the arms trail behind the turning view.
class DelayEffect : public Component {
public:
    float amount = 0.02f;     ///< Metres per unit of look input.
    float maxAmount = 0.03f;  ///< Metres.
    float smooth = 3;         ///< Frames.

    bool isEnabled = false;  ///< Off while the look input is moving something else.

    static void Describe(Type<DelayEffect>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<MouseLook> look;
    Vec3 def;  ///< The local position at rest.
    Vec3 velocity;
};
