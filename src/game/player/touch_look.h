#pragma once

#include "game/prelude.h"

class FixedTouchField;

namespace Murkwell {

/// A plain look for an object that turns by itself, from a touch area alone.
class TouchLook : public Component {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    bool hideCursor = false;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityHor = 9;
    float sensitivityVert = 9;
    float minimumVert = -45;
    float maximumVert = 45;
    Ref<FixedTouchField> touchField;

    static void Describe(Type<TouchLook>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float _rotationX = 0;  ///< Pitch, degrees.
};

}  // namespace Murkwell
