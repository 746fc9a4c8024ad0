/*
 * Keeps the player's health and drives the health text, the blood on the camera and the walking
 * speeds from it. Damage and healing only change `Health`; `OnFrame` then decides on low health,
 * death and the upper limit, in that order, and shows the result. Blood fading and regeneration
 * run as routines, and `StopRoutines` ends both at once, so whoever calls it must restart what
 * should go on.
 */
#include "game/player/health_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/player/camera_blood_effect.h"
#include "game/player/player_controller.h"
#include "game/save/saved_block.h"

namespace {

// Death comes at this value, not at 0, so a remainder such as 0.4, which would be shown as 0, does
// not keep the player alive.
constexpr float deadlyHealth = 0.9f;
constexpr float bloodPerHit = 0.1f;
constexpr float painHoldTime = 2;
// A `painStopTime` of 0.5 therefore fades the blood over 5 seconds.
constexpr float secondsPerPainStopTime = 10;
constexpr float pulseRate = 6;  ///< Radians a second.
// Slow only on paper, because the target is 255 and the display clamps at 1. Red rising from 0
// gains about 255 * 0.0075 = 1.9 a second and looks full after roughly half a second.
constexpr float colorRecoveryRate = 0.0075f;

}  // namespace

void HealthManager::Describe(Type<HealthManager>& type) {
    type.Field("Health", &HealthManager::Health);
    type.Field("maximumHealth", &HealthManager::maximumHealth);
    type.Field("lowHealth", &HealthManager::lowHealth);
    type.Field("maxRegenerateHealth", &HealthManager::maxRegenerateHealth);
    type.Field("lowHealthSettings", &HealthManager::lowHealthSettings);
    type.Field("lowWalkSpeed", &HealthManager::lowWalkSpeed);
    type.Field("lowRunSpeed", &HealthManager::lowRunSpeed);
    type.Field("regeneration", &HealthManager::regeneration);
    type.Field("regenerationSpeed", &HealthManager::regenerationSpeed);
    type.Field("timeWaitAfterDamage", &HealthManager::timeWaitAfterDamage);
    type.Field("painStopTime", &HealthManager::painStopTime);
    type.Field("maxPainAmount", &HealthManager::maxPainAmount);
    type.Field("DamageSounds", &HealthManager::DamageSounds);
    type.Field("Volume", &HealthManager::Volume);
    type.Field("HealthColor", &HealthManager::HealthColor);
    type.Field("AddHealthColor", &HealthManager::AddHealthColor);
    type.Field("LowHealthColor", &HealthManager::LowHealthColor);
    type.State("isMaximum", &HealthManager::isMaximum);
    type.State("isDead", &HealthManager::isDead);
    type.State("lowHealthMode", &HealthManager::lowHealthMode);
    type.Operation("ApplyDamage", &HealthManager::ApplyDamage);
    type.Operation("ApplyHeal", &HealthManager::ApplyHeal);
    type.Operation("InstantDeath", &HealthManager::InstantDeath);
    type.Operation("ChangeMaxHealth", &HealthManager::ChangeMaxHealth);
    type.Operation("Seno", &HealthManager::Seno);
}

void HealthManager::OnCreate() {
    gameManager = Duskard_GameManager::Instance();
    player = Find<PlayerController>();
    blood = ScriptManager::Instance()->MainCamera->Find<CameraBloodEffect>();
}

void HealthManager::OnStart() {
    HealthText = gameManager->HealthText;
    CurColor = HealthColor;
    blood->bloodAmount = 0;
    // These are the speeds that `LeaveLowHealth` restores, so they have to be read before low
    // health first changes them.
    normalWalk = player->walkSpeed;
    normalRun = player->runSpeed;
}

void HealthManager::OnFrame() {
    if (isDead) return;
    FollowLowHealth();
    if (Health <= deadlyHealth) Die();
    // Tested before the cut, so overshoot counts as full: with a maximum of 200, a heal to 230
    // sets the flag and is then trimmed to 200.
    isMaximum = Health >= maximumHealth;
    if (isMaximum) Health = maximumHealth;
    // Also runs in the frame of death, which is the last chance to show the 0, since later frames
    // return at the top.
    ShowHealth();
}

void HealthManager::ShowHealth() {
    if (!HealthText) return;
    HealthText->text = std::to_string(RoundToInt(Health));
    HealthText->color = {Clamp01(CurColor.r), Clamp01(CurColor.g), Clamp01(CurColor.b), Clamp01(CurColor.a)};
}

void HealthManager::FollowLowHealth() {
    // The cosine swings between -0.5 and 0.5, so the sum stays within 0 and 1 and can serve as a
    // blend factor. One beat lasts 2π / 6, about 1.05 seconds.
    const float pulse = Seno(pulseRate, 0.5f, 0) + 0.5f;
    if (Health <= lowHealth) {
        CurColor = Lerp(CurColor, LowHealthColor, pulse);
        if (lowHealthMode || blood->bloodAmount == maxPainAmount) return;
        // A fade still running from an earlier hit would thin the blood that low health holds at
        // its maximum.
        StopRoutines();
        EnterLowHealth();
    } else if (lowHealthMode) {
        CurColor = Lerp(CurColor, HealthColor, pulse);
        LeaveLowHealth();
    } else {
        CurColor = Lerp(CurColor, HealthColor, FrameTime() * colorRecoveryRate);
    }
}

void HealthManager::EnterLowHealth() {
    blood->bloodAmount = maxPainAmount;
    SetSpeeds(lowWalkSpeed, lowRunSpeed);
    lowHealthMode = true;
}

void HealthManager::LeaveLowHealth() {
    StopRoutines();
    Start(FadePain());
    SetSpeeds(normalWalk, normalRun);
    lowHealthMode = false;
}

void HealthManager::SetSpeeds(float walk, float run) {
    if (!lowHealthSettings) return;
    player->walkSpeed = walk;
    player->runSpeed = run;
}

void HealthManager::Die() {
    // The dead do not regenerate.
    StopRoutines();
    Health = 0;
    isDead = true;
    gameManager->ShowDeadPanel();
}

void HealthManager::ApplyDamage(float damage) {
    if (Health <= 0) return;
    Health -= damage;
    if (const Ref<SoundSource> voice = Find<SoundSource>(); voice && !DamageSounds.empty()) {
        voice->PlayOneShot(DamageSounds[random.Range(0, static_cast<int>(DamageSounds.size()))], Volume);
    }

    // Each hit restarts both waits, the one before regeneration and the one before the blood
    // fades.
    StopRoutines();
    if (regeneration) Start(Regenerate());
    // No fade is started here: the blood stays until `LeaveLowHealth` starts one. Regeneration,
    // started above, goes on.
    if (Health <= lowHealth) return EnterLowHealth();
    // With a maximum of 0.25, blood of 0.2 rises to 0.25, not 0.3.
    blood->bloodAmount = std::min(blood->bloodAmount + bloodPerHit, maxPainAmount);
    Start(FadePain());
}

Routine HealthManager::FadePain() {
    co_await Seconds{painHoldTime};
    const float start = blood->bloodAmount;
    for (float progress = 0; progress < 1;) {
        progress += FractionOf(FrameTime(), painStopTime * secondsPerPainStopTime);
        blood->bloodAmount = Lerp(start, 0.f, progress);
        co_await NextFrame{};
    }
}

Routine HealthManager::Regenerate() {
    co_await Seconds{timeWaitAfterDamage};
    // Regeneration has its own ceiling. A player already healed above it gains nothing, and the
    // last frame may overshoot it slightly.
    while (Health <= maxRegenerateHealth) {
        Health += FrameTime() * regenerationSpeed;
        co_await NextFrame{};
    }
}

void HealthManager::ApplyHeal(float heal) {
    const std::string full = "You have maximum health";
    if (isMaximum) return gameManager->AddSingleMessage(Translate(full, full), "max_health", true);
    // Keeps a heal from reviving the player between a fatal blow and the frame that calls `Die`.
    if (Health <= 0) return;
    Health += heal;
    CurColor = AddHealthColor;
}

void HealthManager::InstantDeath() {
    // Regeneration must end here, or it could lift the health above the deadly limit before
    // `OnFrame` sees the 0.
    StopRoutines();
    blood->bloodAmount = maxPainAmount;
    Health = 0;
}

void HealthManager::ChangeMaxHealth(int count) {
    Health = maximumHealth = static_cast<float>(count);
}

void HealthManager::OnSave(Json& block) {
    // Only the maximum is written here, not the current health.
    block.Set("maximum_health", maximumHealth);
}

void HealthManager::OnLoad(const SavedBlock& block) {
    constexpr float greatestMaximum = 1e6f;
    if (const auto maximum = block.GetInRange("maximum_health", 1.f, greatestMaximum)) {
        // Rounded to a whole number, as `ChangeMaxHealth` would set it: 150.4 becomes 150.
        // `Health` is left alone, and `OnFrame` trims it if it exceeds the new maximum.
        maximumHealth = static_cast<float>(RoundToInt(*maximum));
    }
}
