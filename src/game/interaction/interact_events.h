#pragma once

#include "game/prelude.h"

class ExamineManager;

/// Sends a message, plays a clip or runs authored events when it is used, or clicked while being examined.
class InteractEvents : public Component {
public:
    enum class Type { InteractCall, Animation, Event };
    enum class Repeat { Once, MoreTimes, OnOff };

    Type InteractType = Type::InteractCall;
    Repeat RepeatMode = Repeat::MoreTimes;
    Ref<SceneObject> InteractObject;  ///< Its own object when unset.
    std::string InteractCall = "UseObject";
    std::string AnimationName;
    float AnimationSpeed = 1;
    Event InteractEvent, InteractBackEvent;
    bool putDownExamine = false;
    Asset<AudioClip> InteractSound;
    float InteractVolume = 1;
    bool waitToCompelete = false;  ///< The sound never overlaps itself.

    bool isInteracted = false;

    static void Describe(engine::Type<InteractEvents>& type);

    void UseObject();
    void Interact() { UseObject(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SendCall();
    void Animate();
    void RunEvents();
    void PlaySound();

    Ref<ExamineManager> examine;
    Ref<SoundSource> sound;
    bool sending = false;
};
