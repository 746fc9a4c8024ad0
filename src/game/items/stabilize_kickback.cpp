/*
 * Turns myTransform a little toward no rotation after each frame.
 */
#include "game/items/stabilize_kickback.h"

#include "engine/scene/type.h"

void StabilizeKickback::Describe(Type<StabilizeKickback>& type) {
    type.Field("returnSpeed", &StabilizeKickback::returnSpeed);
    type.Field("myTransform", &StabilizeKickback::myTransform);
}

void StabilizeKickback::OnAfterFrame() {
    // A share of what remains: at returnSpeed 2, a 0.02 s frame takes off 4%.
    myTransform->SetLocalRotation(Slerp(myTransform->LocalRotation(), FromEuler({}), FrameTime() * returnSpeed));
}
