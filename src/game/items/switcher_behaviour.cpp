/*
 * Gives held items their shared base: the calls registered by name, and a wait for the end of a
 * clip.
 */
#include "game/items/switcher_behaviour.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/type.h"

void SwitcherBehaviour::Describe(Type<SwitcherBehaviour>& type) {
    type.Operation("OnSwitcherSelect", &SwitcherBehaviour::OnSwitcherSelect);
    type.Operation("OnSwitcherDeselect", &SwitcherBehaviour::OnSwitcherDeselect);
    type.Operation("OnSwitcherActivate", &SwitcherBehaviour::OnSwitcherActivate);
    type.Operation("OnSwitcherDeactivate", &SwitcherBehaviour::OnSwitcherDeactivate);
    type.Operation("OnSwitcherDisable", &SwitcherBehaviour::OnSwitcherDisable);
    type.Operation("OnSwitcherWallHit", &SwitcherBehaviour::OnSwitcherWallHit);
}

// Ends at once if nothing plays, so start the clip first. A looping clip would keep it waiting
// forever.
Routine SwitcherBehaviour::ClipEnd(Ref<ClipPlayer> clips) {
    while (clips->IsPlaying()) co_await NextFrame{};
}

void CommonItemsInArms::Describe(Type<CommonItemsInArms>& type) {
    type.Extends<SwitcherBehaviour>();
}
