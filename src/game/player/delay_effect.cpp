/*
 * Offsets the object against the look input and lets it settle back to the local position stored
 * at start. Nothing moves while the component is disabled or the cursor is free.
 */
#include "game/player/delay_effect.h"

#include "engine/input/devices.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/player/mouse_look.h"

void DelayEffect::Describe(Type<DelayEffect>& type) {
    type.Field("amount", &DelayEffect::amount);
    type.Field("maxAmount", &DelayEffect::maxAmount);
    type.Field("smooth", &DelayEffect::smooth);
    type.State("isEnabled", &DelayEffect::isEnabled);
}

void DelayEffect::OnStart() {
    look = ScriptManager::Instance()->GetScript<MouseLook>();
    def = Object().LocalPosition();
    isEnabled = true;
}

void DelayEffect::OnFrame() {
    if (!isEnabled || !Devices::Get().cursorLocked) return;
    const Vec2 lag = -look->GetInputDelta() * amount;
    // With `amount` 0.02 and `maxAmount` 0.03, an input of 1 gives -0.02, while 5 gives -0.1 and
    // is held at -0.03.
    const Vec3 target = def + Vec3(Clamp(lag.x, -maxAmount, maxAmount), Clamp(lag.y, -maxAmount, maxAmount), 0);
    Object().SetLocalPosition(
        SmoothDamp(Object().LocalPosition(), target, velocity, FrameTime() * smooth, FrameTime()));
}
