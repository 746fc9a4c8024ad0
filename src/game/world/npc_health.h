#pragma once

#include "game/prelude.h"

class INPCReaction;
class NPCHealth;

/// Passes the hits on one bone to the creature's health, which puts it there.
class NPCBodyPart : public Component {
public:
    Ref<NPCHealth> health;
    bool isHead = false;

    static void Describe(Type<NPCBodyPart>& type);
    void ApplyDamage(int damage);
};

/// A creature's hit points, and its death into a ragdoll.
class NPCHealth : public Component {
public:
    enum class CorpseRemoveType { None, Disable, Destroy };

    Ref<SceneObject> Hips;  ///< Every body on or under it is a body part.
    std::string FleshTag = "Flesh";
    int Health = 0;
    int MaxHealth = 0;
    Asset<AudioClip> HtAudio;
    bool disableHealth = false;  ///< Hits only make it react.
    Ref<Collider> head;
    bool allowHeadshot = false;
    int headshotDamage = 0;  ///< On top of the hit's own.
    CorpseRemoveType corpseRemoveType = CorpseRemoveType::None;
    float corpseTime = 10;  ///< Seconds.
    bool enableEyesGlow = false;
    Ref<MeshView> eyeRenderer;

    bool isDead = false;

    static void Describe(Type<NPCHealth>& type);

    void Damage(int damage);
    void EnableRagdoll(bool enabled);
    void CorpseRemove();

private:
    struct BodyPart {
        Ref<Body> rigidbody;
        Ref<Collider> collider;
        Ref<NPCBodyPart> bodyPart;
    };

    void OnStart() override;
    void OnFrame() override;
    void Die();
    void SetEyes(Color glow) const;

    std::vector<Ref<INPCReaction>> hitReactions;
    std::vector<BodyPart> bodyParts;
};
