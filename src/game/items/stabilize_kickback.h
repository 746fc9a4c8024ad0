#pragma once

#include "game/prelude.h"

/// Eases a kicked object back to no rotation.
class StabilizeKickback : public Component {
public:
    float returnSpeed = 2;  ///< Per second.
    Ref<SceneObject> myTransform;

    static void Describe(Type<StabilizeKickback>& type);

private:
    void OnAfterFrame() override;
};
