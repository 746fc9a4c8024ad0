#pragma once

#include "game/prelude.h"

/// Lets a clip run authored events by name.
class AnimationEvent : public Component {
public:
    struct AnimEvents {
        std::string EventCallName;
        Event CallEvent;

        static void Describe(Type<AnimEvents>& type);
    };

    std::vector<AnimEvents> AnimationEvents;

    static void Describe(Type<AnimationEvent>& type);
    void SendEvent(const std::string& callName);
};

/// Lets a clip switch its object off.
class AnimationEvents : public Component {
public:
    static void Describe(Type<AnimationEvents>& type);
    void Dissapear() { Object().SetActive(false); }
};

/// Plays a clip, once in a game.
class AnimationPlayEvent : public Component {
public:
    enum class wrapModes { Default, Once, Loop, PingPong, ClampForever };

    Ref<ClipPlayer> m_animation;
    std::string animationName;
    wrapModes wrapMode = wrapModes::Default;
    bool destroyAfterPlay = false;
    bool sendMessageDestroy = false;  ///< Send "DestroyEvent" to `sendMessageObject` instead of being destroyed.
    Ref<SceneObject> sendMessageObject;
    bool isPlayed = false;

    static void Describe(Type<AnimationPlayEvent>& type);
    void PlayAnimation();

private:
    Routine DestroyWhenDone();
};

/// Lets a clip play sounds by name.
class AnimationSoundEvents : public Component {
public:
    enum class SoundMode { Default, Once };

    struct events {
        std::string eventName;
        Asset<AudioClip> eventSound;
        SoundMode playMode = SoundMode::Default;
        bool isPlayed = false;

        static void Describe(Type<events>& type);
    };

    float soundVolume = 0.75f;
    std::vector<events> SoundEvents;

    static void Describe(Type<AnimationSoundEvents>& type);
    void EventPlaySound(const std::string& soundEvent);

private:
    void OnCreate() override;
    void Play(const Asset<AudioClip>& sound) const;

    Ref<SoundSource> Audio;
};
