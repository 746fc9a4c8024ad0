#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// Remembers which phrase an element shows.
class LocalizeStringID : public Component, public ISaveable {
public:
    std::string stringID;

    static void Describe(Type<LocalizeStringID>& type);

    Json OnSave() override;
    void OnLoad(const SavedBlock& block) override;
};
