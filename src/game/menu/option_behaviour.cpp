/*
 * Hands a widget's change to the options controller; when there is no instance, the change goes
 * unreported.
 */
#include "game/menu/option_behaviour.h"

#include "engine/scene/type.h"
#include "game/menu/options_controller.h"

void OptionBehaviour::Describe(Type<OptionBehaviour>& type) {
    type.Operation("GetValue", &OptionBehaviour::GetValue);
    type.Operation("SetValue", &OptionBehaviour::SetValue);
}

void OptionBehaviour::ReportChange() {
    if (const Ref<OptionsController> options = OptionsController::Instance()) options->OnOptionChanged(this);
}
