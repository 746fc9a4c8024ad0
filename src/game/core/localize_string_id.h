/*
 * Declares a component whose one string is written to and read from a save through ISaveable.
 */
#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// Remembers which phrase an element shows.
class LocalizeStringID : public Component, public ISaveable {
public:
    std::string stringID;

    static void Describe(Type<LocalizeStringID>& type);

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;
};
