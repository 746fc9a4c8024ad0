#pragma once

#include "game/prelude.h"

namespace Vantor::Utility {

/// Moves the blur size of an interface image's material.
class BlurController : public Component {
public:
    std::string blurProperty = "_BlurSize";
    float blurSpeed = 3;

    static void Describe(Type<BlurController>& type);

    void BlurMaterialIn(float size) { Blur(size, 1); }
    void BlurMaterialOut(float size) { Blur(size, -1); }

private:
    void OnStart() override;
    void Blur(float size, float direction);
    Routine MoveBlur(float size, float direction);

    Asset<Material> temp;  ///< The image's own copy.
    float blurSize = 0;
    bool canBlur = false;
};

}  // namespace Vantor::Utility
