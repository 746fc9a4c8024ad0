/*
 * Tells Ui which input components are enabled, with OnDisable undoing OnEnable. Counts instead of
 * flags let several overlap: disabling one leaves the others in force.
 */
#include "engine/ui/ui_input.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"

namespace engine {

void UiPointerInput::OnEnable() {
    ++Ui::Get().pointerInputs;
}

void UiPointerInput::OnDisable() {
    --Ui::Get().pointerInputs;
}

void UiFullInput::OnEnable() {
    ++Ui::Get().fullInputs;
}

void UiFullInput::OnDisable() {
    --Ui::Get().fullInputs;
}

void UiActionMessages::OnEnable() {
    Ui::Get().messageTargets.push_back(&Object());
}

void UiActionMessages::OnDisable() {
    std::erase(Ui::Get().messageTargets, Ref<SceneObject>(Object()));
}

}  // namespace engine
