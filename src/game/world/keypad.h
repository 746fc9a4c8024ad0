#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

namespace engine {
class WorldText;
}

/// A lock that opens to a typed number.
class Keypad : public Component, public ISaveable {
public:
    /// The keys beside the digits.
    static constexpr int backspace = 10;
    static constexpr int enter = 11;

    Ref<MeshView> keypadRenderer;  ///< Takes one of the next two.
    Asset<Material> LedRedOn, LedGreenOn;
    int AccessCode = 0;
    Ref<WorldText> AccessCodeText;
    Asset<AudioClip> enterCode, accessGranted, accessDenied;
    float enterCodeVolume = 1;
    float grantedVolume = 1;
    float deniedVolume = 1;
    Event OnAccessGranted, OnAccessDenied;  ///< Not run again by a saved game.

    bool m_accessGranted = false;

    static void Describe(Type<Keypad>& type);

    void InsertCode(int number);
    void SetAccessGranted();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Submit();
    void ShowVerdict(bool granted) const;

    std::string numberInsert;
    bool enableInsert = true;
};

/// A key, two levels under its keypad.
class KeypadButton : public Component, public ColliderPressListener {
public:
    int number = 0;

    static void Describe(Type<KeypadButton>& type);

    void UseObject();
    void OnColliderPressed() override { UseObject(); }

private:
    void OnStart() override { keypad = Object().Parent()->Parent()->Find<Keypad>(); }

    Ref<Keypad> keypad;
};
