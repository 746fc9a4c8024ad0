#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

class ExamineManager;

/// A padlock whose wheels are turned while it is examined. Once open, it is gone when it is put down.
class NumberPadlock : public Component, public ISaveable {
public:
    int DigitsCount = 3;
    int UnlockCode = 123;
    float DigitRotateAngle = 0;  ///< Degrees from one digit to the next.
    float RotateSpeed = 0;       ///< About how many frames a wheel takes to follow.
    float UnlockWaitTime = 0;    ///< Seconds for which the code must stand.
    Ref<ClipPlayer> m_animation;
    std::string unlockAnimation;
    Asset<AudioClip> UnlockSound, DigitTurnSound;
    Event UnlockEvent;  ///< Also run by a saved game in which it was.

    int CurrentCode = 0;
    bool isUnlocked = false;

    static void Describe(Type<NumberPadlock>& type);

    void InteractDigit(int digitIndex);

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void Validate();
    void OnStart() override;
    void OnFrame() override;
    Routine Unlock();

    Ref<ExamineManager> examineManager;
    std::string CodeCache;
    RoutineHandle unlocking;
    bool isPlayed = false;
};

/// One wheel, somewhere under its padlock.
class NumberPadlockDigits : public Component {
public:
    enum class RotateAround { X, Y, Z };

    int digitIndex = 0;
    RotateAround rotateAround = RotateAround::X;

    Ref<NumberPadlock> numberPadlock;
    bool isUsable = true;

    static void Describe(Type<NumberPadlockDigits>& type);
    void Interact();

private:
    void OnStart() override { euler = nextDigitRot = Object().LocalEulerAngles(); }
    void OnFrame() override;

    Vec3 euler, nextDigitRot;
    float velocity = 0;
};
