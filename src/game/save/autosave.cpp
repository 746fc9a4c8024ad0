#include "game/save/autosave.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/save/save_game_handler.h"

void Autosave::Describe(Type<Autosave>& type) {
    type.Saved("isSaved", &Autosave::isSaved);
}

void Autosave::OnCreate() {
    saveGame = SaveGameHandler::Instance();
}

void Autosave::OnTriggerStay(Collider& other) {
    // Where a level starts inside the trigger, saving before the restore would write an empty-handed player.
    if (isSaved || other.Object().tag != "Player" || saveGame->IsRestoring()) return;
    isSaved = true;
    Start(SaveNextFrame());
}

Routine Autosave::SaveNextFrame() {
    co_await NextFrame{};
    saveGame->SaveSerializedData(true);
}
