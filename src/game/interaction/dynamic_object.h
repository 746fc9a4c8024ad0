#pragma once

#include "engine/physics/listeners.h"
#include "game/core/random_helper.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

class Inventory;

namespace engine {
class Hinge;
}

enum class Type_Dynamic { Door, Drawer, Lever, Valve, MovableInteract, RotateInteract };
enum class Type_Use { Normal, Locked, Jammed };
enum class Type_Interact { Mouse, Animation };
enum class Type_Key { Script, Inventory };
enum class Type_Axis { AxisX, AxisY, AxisZ };

/// A movable fixture. It either plays a clip when it is used, or is dragged by the `DynamicObjectController`.
/// Angles are degrees in [0, 360).
class DynamicObject : public Component, public ISaveable, public ContactListener {
public:
    Type_Dynamic dynamicType = Type_Dynamic::Door;
    Type_Use useType = Type_Use::Normal;
    Type_Interact interactType = Type_Interact::Animation;
    Type_Key keyType = Type_Key::Script;
    int keyID = -1;  ///< The inventory item that unlocks it, and is used up; -1 for none.

    Ref<ClipPlayer> m_Animation;
    std::string useAnim, backUseAnim, knobAnim;
    std::vector<Ref<Collider>> IgnoreColliders;
    std::vector<Ref<Body>> Planks;  ///< It stays shut until all have come loose.
    Event InteractEvent, DisabledEvent;
    std::string customText, customTextID;  ///< The hint for dragging it while it is locked.

    bool useSR = false;  ///< The door starts ajar, at these local angles.
    Vec3 startingRotation;

    bool moveWithX = false;    ///< It slides along its parent's x instead of z.
    bool reverseMove = false;  ///< A drawer follows the mouse the other way; a lever turns about x instead of y.
    Vec2 minMaxMove;           ///< It slides between y, the lower end, and x.
    bool drawerDragSounds = false;
    float drawerDragPlay = 0.2f;  ///< The input above which it is heard sliding.
    float InteractPos = 0;        ///< Where a movable part sets off its event.

    float stopAngle = 0;  ///< From which a dragged lever is up.
    bool lockOnUp = false;
    bool DebugAngle = false;

    std::vector<Asset<AudioClip>> valveTurnSounds;
    float valveSoundAfter = 0;  ///< Seconds between them.
    float valveTurnSpeed = 0;   ///< Degrees a tuned frame.
    Type_Axis turnAxis = Type_Axis::AxisX;

    float m_Volume = 1;
    Asset<AudioClip> Open, Close, LockedTry, UnlockSound, LeverUpSound;

    Ref<Hinge> Joint;
    float Angle = 0;
    float mouseInput = 0;  ///< Slides a drawer.
    float mouseSmoothing = 0;
    float rotateValue = 0;  ///< How far a valve has been turned, up to 1.
    bool isOpened = false;
    bool isLocked = false;
    bool hasKey = false;
    bool isHolding = false;  ///< The player has hold of it.
    bool Hold = false;       ///< A lever stays up.
    bool isUp = false;
    bool isInvoked = false;

    static void Describe(Type<DynamicObject>& type);

    void UseObject();
    bool CheckHasKey() const;
    /// With the key, the lock gives once its sound is over.
    void TryUnlock();
    /// At once, and without a key.
    void UnlockDoor();
    /// Forgets the planks that have come loose.
    void CheckJammed();
    bool GetLockStatus() const { return useType != Type_Use::Normal; }
    bool CanLockType() const { return dynamicType == Type_Dynamic::Door || dynamicType == Type_Dynamic::Drawer; }
    void ParseUseType(int value);
    void DoorCloseEvent() const { PlaySound(Close); }
    void CheckTriggerEventAndRun() const;
    void UpdateLocalization();

    /// What lies in a drawer travels with it.
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(Collider& other) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    struct Rider {
        Ref<SceneObject> object;
        Ref<SceneObject> oldParent;
    };

    static void DescribeState(Type<DynamicObject>& type);
    void OnCreate() override;
    void OnStart() override { ScheduleLateStart(); }
    void OnFrame() override;
    bool SetUpDoor();
    void SetUpDrawer();
    void ScheduleLateStart();
    void LateStart();
    bool IsDragged() const { return interactType == Type_Interact::Mouse; }
    bool IsAnimating() const;
    void Animate(const std::string& clip) const;
    void PlaySound(const Asset<AudioClip>& clip) const;

    void Toggle();
    void TurnKey();
    void SetHingeFree(bool free) const;

    void UpdateDoor();
    void FollowDoorAngle();
    void SlideDrawer();
    void PlaySlideSounds(float coordinate);
    void UpdateLever();
    void UpdateDraggedLever();
    Routine PlayLeverSound();
    Routine RunLeverEvent();
    void UpdateValve();
    Routine PlayValveSounds();
    void UpdateMovable();
    int SlideAxis() const { return moveWithX ? 0 : 2; }
    int LeverAxis() const { return reverseMove ? 0 : 1; }

    template <class Pose>
    void SaveLockable(Json& block, const char* poseKey, Pose pose) const;
    void LoadLock(const SavedBlock& block);
    void LoadDrawer(const SavedBlock& block);
    void LoadDoor(const SavedBlock& block);
    void LoadLever(const SavedBlock& block);

    Ref<Inventory> inventory;
    Ref<Body> body;
    Ref<SoundSource> audioSource;
    std::vector<Rider> riders;
    RandomHelper rand;
    RoutineHandle valveSounds;
    float defaultAngle = 0;
    float mouseSmooth = 0;
    bool onceUnlock = false;  ///< The key has been turned.
    bool invokeUp = false;    ///< The last event of a lever was the one for up.
    bool valveInvoked = false;
    bool loadSound = false;  ///< The lever was restored up, and rises silently.
    bool load = false;       ///< The door was restored a moment ago, and moves silently.
};
