#include "game/save/safeble_object.h"

#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"

void SafebleObject::Describe(Type<SafebleObject>& type) {
    type.Operation("OpenSaveMenu", &SafebleObject::OpenSaveMenu);
}

void SafebleObject::OnStart() {
    gameManger = Duskard_GameManager::Instance();
    mobileSavePanel = gameManger->mobileSavePanel;
    crossPlatformInput = CrossPlatformInput::Instance();
}

void SafebleObject::OpenSaveMenu() {
    // The inventory brings the cursor and the lock with it. It opens first, so that the panel keeps the selection.
    if (!crossPlatformInput->mobileInput) gameManger->ShowInventory(true);
    mobileSavePanel->SetActive(true);
}
