#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// A part of an examined item that moves when it is clicked, such as a lid.
class ExamineObjectAnimation : public Component, public ISaveable {
public:
    enum class animMode { Once, Normal };

    Ref<ClipPlayer> m_animation;
    animMode animModes = animMode::Normal;
    bool isEnabled = true;
    std::string useAnimation, backAnimation;

    bool isPlayed = false;

    static void Describe(Type<ExamineObjectAnimation>& type);

    void PlayAnimation();
    void EnableScript(bool state) { isEnabled = state; }

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;
};
