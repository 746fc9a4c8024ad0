#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

class SaveGameHandler;

/// Saves the game the first time the player is in its trigger.
class Autosave : public Component, public TriggerListener {
public:
    bool isSaved = false;

    static void Describe(Type<Autosave>& type);
    void OnTriggerStay(Collider& other) override;

private:
    void OnCreate() override;
    Routine SaveNextFrame();

    Ref<SaveGameHandler> saveGame;
};
