#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"
#include "game/world/lamp_colors.h"

class Inventory;

namespace engine {
class WorldText;
}

/// A lock that opens to a player who carries its card.
class KeycardLock : public Component, public ISaveable {
public:
    int keycardID = 0;
    bool removeCard = false;
    Ref<WorldText> resultText;
    Color NormalColor = colors::white;
    Color GrantedColor = lamp::green;
    Color DeniedColor = lamp::red;
    std::string NormalText, GrantedText, DeniedText;
    Asset<AudioClip> accessGranted, accessDenied;
    float volume = 1;
    Event OnAccessGranted;  ///< Also run by a saved game in which it was.
    Event OnAccessDenied;

    static void Describe(Type<KeycardLock>& type);

    void UseObject();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void Deny();
    void Show(const std::string& text, Color color) const;

    Ref<Inventory> inventory;
    bool granted = false;
    bool denied = false;
};
