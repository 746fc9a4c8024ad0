/*
 * Runs a padlock whose wheels each turn one digit of a code. A wheel calls `InteractDigit`, which
 * updates `CurrentCode`, and `OnFrame` compares that with `UnlockCode` and starts or stops the
 * `Unlock` routine. The code must stay right until the routine is through; then the wheels go
 * dead, the event runs and the examining ends. Each wheel eases its own model towards the angle it
 * was last given.
 */
#include "game/world/number_padlock.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "game/core/script_manager.h"
#include "game/interaction/examine_manager.h"
#include "game/save/saved_block.h"

void NumberPadlock::Describe(Type<NumberPadlock>& type) {
    type.Field("DigitsCount", &NumberPadlock::DigitsCount);
    type.Field("UnlockCode", &NumberPadlock::UnlockCode);
    type.Field("DigitRotateAngle", &NumberPadlock::DigitRotateAngle);
    type.Field("RotateSpeed", &NumberPadlock::RotateSpeed);
    type.Field("UnlockWaitTime", &NumberPadlock::UnlockWaitTime);
    type.Field("m_animation", &NumberPadlock::m_animation);
    type.Field("unlockAnimation", &NumberPadlock::unlockAnimation);
    type.Field("UnlockSound", &NumberPadlock::UnlockSound);
    type.Field("DigitTurnSound", &NumberPadlock::DigitTurnSound);
    type.Field("UnlockEvent", &NumberPadlock::UnlockEvent);
    type.State("CurrentCode", &NumberPadlock::CurrentCode);
    type.State("isUnlocked", &NumberPadlock::isUnlocked);
    type.Operation("InteractDigit", &NumberPadlock::InteractDigit);
    type.AfterRead(&NumberPadlock::Validate);
}

void NumberPadlock::Validate() {
    // Nine digits are the most that fit an `int` whatever their value: 999999999 does, while
    // 9999999999 would make `std::stoi` throw.
    if (DigitsCount < 1 || DigitsCount > std::numeric_limits<int>::digits10)
        throw ContentError("a padlock has 1 to 9 wheels");
}

void NumberPadlock::OnStart() {
    CodeCache.assign(DigitsCount, '0');
    for (const Ref<NumberPadlockDigits> wheel : Object().FindAllInChildren<NumberPadlockDigits>())
        wheel->numberPadlock = this;
    examineManager = ScriptManager::Instance()->Find<ExamineManager>();
    examineManager->onDropObject.Subscribe(*this, [this](ExamineManager&) {
        // `Unlock` leaves the open padlock visible; it disappears once the player lets go of it.
        if (isUnlocked) Object().SetActive(false);
    });
}

void NumberPadlock::InteractDigit(int digitIndex) {
    constexpr float turnVolume = 0.1f;
    char& digit = CodeCache.at(digitIndex);
    // After 9 comes 0, and the neighbouring wheels do not move.
    digit = digit == '9' ? '0' : digit + 1;
    // Leading zeros are lost: turning wheel 1 of "0320" gives "0420", which is 420, so
    // `UnlockCode` has to be written as 420.
    CurrentCode = std::stoi(CodeCache);
    PlayAt(DigitTurnSound, Position(), turnVolume);
}

void NumberPadlock::OnFrame() {
    if (CurrentCode != UnlockCode) {
        // Turning a wheel away from the right code cancels the opening, so passing over the code
        // by chance does not unlock it. `IsRunning` below keeps the routine from being started
        // afresh on each frame.
        unlocking.Stop();
    } else if (!isUnlocked && !unlocking.IsRunning()) {
        unlocking = Start(Unlock());
    }
}

Routine NumberPadlock::Unlock() {
    constexpr float unlockVolume = 0.75f;
    constexpr float timeShownOpen = 0.5f;
    co_await Seconds{UnlockWaitTime};
    if (m_animation && !unlockAnimation.empty()) {
        // The routine may be stopped during the animation and started again later; sound and
        // animation are then not repeated.
        if (!std::exchange(isPlayed, true)) {
            PlayAt(UnlockSound, Position(), unlockVolume);
            m_animation->Play(unlockAnimation);
        }
        co_await Until([this] { return !m_animation->IsPlaying(); });
        co_await Seconds{timeShownOpen};
    }
    for (const Ref<NumberPadlockDigits> wheel : Object().FindAllInChildren<NumberPadlockDigits>())
        wheel->isUsable = false;
    // Set before `CancelExamine`, because the handler from `OnStart` hides the padlock only if it
    // finds this flag. It also stops `OnFrame` from starting the routine again.
    isUnlocked = true;
    UnlockEvent();
    examineManager->CancelExamine();
}

void NumberPadlock::OnSave(Json& block) {
    block.Set("isUnlocked", isUnlocked);
}

void NumberPadlock::OnLoad(const SavedBlock& block) {
    if (!block.Read("isUnlocked", isUnlocked) || !isUnlocked) return;
    // The event runs again to restore what the lock opened, but without the wait, sound or
    // animation.
    UnlockEvent();
    Object().SetActive(false);
}

void NumberPadlockDigits::Describe(Type<NumberPadlockDigits>& type) {
    type.Field("digitIndex", &NumberPadlockDigits::digitIndex);
    type.Field("rotateAround", &NumberPadlockDigits::rotateAround);
    type.State("isUsable", &NumberPadlockDigits::isUsable);
    type.Operation("Interact", &NumberPadlockDigits::Interact);
}

void NumberPadlockDigits::Interact() {
    if (!numberPadlock || !isUsable) return;
    numberPadlock->InteractDigit(digitIndex);
    // The target keeps growing and is not wrapped: with steps of 36 degrees, ten turns bring it to
    // 360.
    nextDigitRot[static_cast<int>(rotateAround)] += numberPadlock->DigitRotateAngle;
}

void NumberPadlockDigits::OnFrame() {
    if (!numberPadlock) return;
    const int about = static_cast<int>(rotateAround);
    // The smoothing time is `RotateSpeed` times the frame time, so a larger value turns the wheel
    // more slowly.
    euler[about] = SmoothDampAngle(euler[about], nextDigitRot[about], velocity,
                                   FrameTime() * numberPadlock->RotateSpeed, FrameTime());
    Object().SetLocalEulerAngles(euler);
}
