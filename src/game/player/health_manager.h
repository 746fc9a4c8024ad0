#pragma once

#include "game/core/random_helper.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

class CameraBloodEffect;
class Duskard_GameManager;
class PlayerController;

/// The player's health, how it shows on the screen, and death.
class HealthManager : public Component, public ISaveable {
public:
    float Health = 100;
    float maximumHealth = 200;
    float lowHealth = 15;
    float maxRegenerateHealth = 100;

    bool lowHealthSettings = false;  ///< Low health slows the player to these speeds.
    float lowWalkSpeed = 0;
    float lowRunSpeed = 0;

    bool regeneration = false;
    float regenerationSpeed = 0;    ///< Health a second.
    float timeWaitAfterDamage = 0;  ///< Seconds.

    float painStopTime = 0;   ///< Tens of seconds over which the blood fades.
    float maxPainAmount = 0;  ///< The most blood on the screen, up to 1.
    std::vector<Asset<AudioClip>> DamageSounds;
    float Volume = 1;

    Color HealthColor{255, 255, 255, 1};  ///< Far above white, so that the slow fade towards it shows.
    Color AddHealthColor{0, 0.8f, 0, 1};
    Color LowHealthColor{0.9f, 0, 0, 1};

    bool isMaximum = false;  ///< As of the last frame.
    bool isDead = false;

    static void Describe(Type<HealthManager>& type);

    void ApplyDamage(float damage);
    void ApplyHeal(float heal);
    /// Death follows on the next frame.
    void InstantDeath();
    /// Also fills the health up to it.
    void ChangeMaxHealth(int count);
    /// A wave over game time.
    float Seno(float rate, float amp, float offset) const { return std::cos((GameTime() + offset) * rate) * amp; }

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowHealth();
    void FollowLowHealth();
    void EnterLowHealth();
    void LeaveLowHealth();
    void SetSpeeds(float walk, float run);
    void Die();
    Routine FadePain();
    Routine Regenerate();

    Ref<Duskard_GameManager> gameManager;
    Ref<PlayerController> player;
    Ref<CameraBloodEffect> blood;
    Ref<UiText> HealthText;
    RandomHelper random;
    Color CurColor = colors::black;
    float normalWalk = 0;
    float normalRun = 0;
    bool lowHealthMode = false;
};
