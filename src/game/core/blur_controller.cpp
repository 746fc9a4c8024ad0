/*
 * Gives the image a material of its own at the start, then moves one float property of it towards
 * a requested size, frame by frame. BlurMaterialIn and BlurMaterialOut differ only in the
 * direction they pass.
 */
#include "game/core/blur_controller.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

namespace Vantor::Utility {

void BlurController::Describe(Type<BlurController>& type) {
    type.Field("blurProperty", &BlurController::blurProperty);
    type.Field("blurSpeed", &BlurController::blurSpeed);
    type.State("blurSize", &BlurController::blurSize);
    type.Operation("BlurMaterialIn", &BlurController::BlurMaterialIn);
    type.Operation("BlurMaterialOut", &BlurController::BlurMaterialOut);
}

void BlurController::OnStart() {
    UiImage& image = *Find<UiImage>();
    // Copied so that other users of the material keep their blur.
    if (image.material) image.material = temp = std::make_shared<Material>(*image.material);
    canBlur = temp && temp->HasProperty(blurProperty);
    if (!canBlur) return LogError("[BlurController] Material shader does not have \"{}\" property!", blurProperty);
    blurSize = temp->GetFloat(blurProperty);
}

void BlurController::Blur(float size, float direction) {
    if (!canBlur) return;
    // Ends an earlier move, which would otherwise write the same property.
    StopRoutines();
    Start(MoveBlur(size, direction));
}

Routine BlurController::MoveBlur(float size, float direction) {
    // The direction makes the distance left positive: from 3 down to 0, (0 - 3) * -1 is 3. A
    // target already passed, or a speed of 0, skips the loop and is set at once.
    while ((size - blurSize) * direction > 0 && blurSpeed > 0) {
        blurSize = MoveTowards(blurSize, size, FrameTime() * blurSpeed);
        temp->SetFloat(blurProperty, blurSize);
        co_await NextFrame{};
    }
    blurSize = size;
    temp->SetFloat(blurProperty, size);
}

}  // namespace Vantor::Utility
