#pragma once

#include "engine/base/geometry.h"
#include "game/core/singleton.h"
#include "game/interaction/lifted_item.h"
#include "game/interaction/pacing.h"

class DelayEffect;
class DragRigidbody;
class Duskard_GameManager;
class FloatingIconManager;
class InteractiveItem;
class InteractManager;
class Inventory;
class ItemSwitcher;
class PlayerFunctions;
class ScriptManager;

/// Holds an item before the camera, to be turned, read, searched with a pointer, taken or put back.
class ExamineManager : public Singleton<ExamineManager> {
public:
    LayerMask CullLayers;  ///< What its rays can hit, which must include `ExamineLayer`.
    Layer InteractLayer;
    Layer ExamineLayer;
    Layer SecondExamineLayer;  ///< Of the first item, while a second is in front of it.
    /// What the cameras draw while one item is examined, and while a second is.
    LayerMask MainCameraMask, ArmsCameraMask, SecMainCameraMask, SecArmsCameraMask;

    float pickupSpeed = 10;  ///< How fast an item closes on its place, per second, like the next.
    float pickupRotateSpeed = 10;
    float putBackTime = 10;  ///< Seconds, like the next.
    float putBackRotateTime = 10;
    float rotationDeadzone = 0.1f;
    float rotateSpeed = 10;
    float rotateSmoothing = 1;
    float timeToExamine = 1;    ///< Seconds before an unknown item is named.
    float spamWaitTime = 0.5f;  ///< Seconds between picking up and putting back.
    Ref<Light> examineLight;
    Asset<AudioClip> examinedSound;
    float examinedVolume = 1;

    bool isExamining = false;
    Signal<ExamineManager&> onDropObject;  ///< After an item is put back, but not after one is taken.

    static void Describe(Type<ExamineManager>& type);

    /// Puts the item back in the next frame; when there are two, only the second.
    void CancelExamine() { isExamining = false; }
    /// Examines a copy of something in the inventory, and destroys it afterwards. `rotation` is from the camera's.
    void ExamineObject(Ref<SceneObject> object, Vec3 rotation);

private:
    /// An item in the player's hands.
    struct Held {
        Ref<InteractiveItem> item;
        LiftedItem lifted;
        Ref<SceneObject> parent;
        Vec3 position;  ///< Where it came from, like the next.
        Quat rotation;
        std::optional<Quat> facing;  ///< What it turns to by itself, until the player turns it.
    };

    struct Keys {
        bool rotateKey = false;
        bool selectKey = false;
        bool read_takeKey = false;
        bool examineKey = false;
        bool cursorKey = false;
        bool tap = false;  ///< A finger has left the screen about where it came down.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ReadInput();
    void ReadTouch();
    bool CanToggle() const;
    void FindCandidate();
    Ray PlayerAim() const;

    void HandleHeldItem();
    void TurnHeldItem();
    void SetReading(bool reading);
    bool CanTake() const;
    void FollowPointer();
    void ShowPointer(bool show);
    void Click(Vec2 screenPoint);

    void FirstPhase();
    Held Lift(InteractiveItem& item) const;
    void SuspendPlay();
    void HoldObject();
    void Glide(SceneObject& moved, Vec3 target, const std::optional<Quat>& facing) const;
    void LiftSecond(InteractiveItem& item);
    void ReturnSecond();
    void DropObject();
    void TakeObject();
    Held LetGo();
    void ResumePlay();
    Routine Unlock();
    Routine AntiSpam();
    Routine RestoreMasksLater();

    void ShowCaption();
    Routine RevealName(std::string name);
    void ShowExamineUI() const;
    void HideOrShowMobileCloseUseButtons(bool close, bool use) const;
    void SetFloatingIconsVisible(bool visible) const;
    void SetCameraMasks(LayerMask main, LayerMask arms) const;
    bool OnPad() const;
    /// The item that turns and decides the prompts.
    Held& Priority() { return second.item ? second : first; }
    const Held& Priority() const { return second.item ? second : first; }

    Ref<CrossPlatformInput> input;
    Ref<ScriptManager> scriptManager;
    Ref<Duskard_GameManager> gameManager;
    Ref<Inventory> inventory;
    Ref<FloatingIconManager> floatingIcons;
    Ref<InteractManager> interact;
    Ref<DragRigidbody> drag;
    Ref<PlayerFunctions> playerFunctions;
    Ref<ItemSwitcher> itemSwitcher;
    Ref<DelayEffect> delay;
    Ref<Camera> PlayerCam, ArmsCam;
    LayerMask DefaultMainCamMask, DefaultArmsCamMask;
    float pickupRange = 3;

    Ref<InteractiveItem> candidate;
    Held first, second;
    /// The camera's local pose, while it has gone to an item that stays where it is.
    std::optional<std::pair<Vec3, Quat>> cameraHome;
    Keys keys;
    Turning turning;
    std::optional<float> touchTravel;  ///< Pixels that the finger now down has moved.
    Vec2 touchPoint;
    RoutineHandle maskRestore;
    bool isObjectHeld = false;
    bool isInspect = false;
    bool isPaper = false;
    bool isReading = false;
    bool cursorShown = false;
    bool antiSpam = false;
};
