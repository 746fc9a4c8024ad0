#pragma once

#include "game/prelude.h"

class DragRigidbody;
class Duskard_GameManager;
class ExamineManager;
class InteractManager;
class Inventory;
class ScriptManager;
class SwitcherBehaviour;

/// Decides which one item is in the player's hands. A switcher id is an index into `ItemList`; any other id is logged
/// and passed over.
class ItemSwitcher : public Component {
public:
    static constexpr int none = -1;

    std::vector<Ref<SceneObject>> ItemList;
    int currentItem = none;  ///< Also while it is being put away.

    LayerMask HitMask;
    bool detectWall = false;
    float wallHitRange = 0;                     ///< Metres.
    Ref<SceneObject> WallHitTransform;          ///< Lowered before a wall, and to free the hands.
    float WallHitSpeed = 5;                     ///< Metres a second.
    Vec3 WallHitHideWeapon, WallHitShowWeapon;  ///< Its local positions.
    /// Where it goes while the hands are busy with a ladder, a drag or an examined item: out of view, since the
    /// hands that do that work are drawn as well.
    Vec3 FreeHandsPosition;

    bool startWithCurrentItem = false;
    bool startWithoutAnimation = false;
    int startingItemID = none;  ///< The inventory item that goes with it.

    int weaponItem = none;  ///< What the mouse wheel draws.

    static void Describe(Type<ItemSwitcher>& type);

    /// Swaps to that item, or puts it away if it is the one held. Does nothing while busy.
    void SelectSwitcherItem(int itemID);
    void DeselectItems();
    /// Empties the hands at once.
    void DisableItems();
    /// Shows that item at once.
    void ActivateItem(int switchID);
    /// Lowers the held item, or raises it again.
    void FreeHands(bool free);

    /// Empty for an id outside the list, without a word.
    Ref<SceneObject> GetItem(int switchID) const;
    Ref<SceneObject> GetCurrentItem() const { return GetItem(currentItem); }
    int GetIDByObject(Ref<SceneObject> item) const;
    /// What a running switch is bringing to the hands once they are empty, or none.
    int IncomingItem() const { return newItem; }
    /// What a save keeps as held: where the hands are going, unless the item leaving them would be lost that way.
    int SavedItem() const;
    /// Examining or carrying something.
    bool IsBusy() const;
    bool IsItemsDeactivated() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool CheckID(int switchID) const;
    Ref<SwitcherBehaviour> BehaviourOf(int switchID) const;
    Ref<SwitcherBehaviour> Held() const { return BehaviourOf(currentItem); }
    void Draw(int switchID);
    Routine Switch(int switchID);
    Routine PutAway();
    void StopChange();
    void Lower(bool lowered);
    void WatchWalls();
    bool FacesWall() const;
    bool FacesCloseWork() const;
    void FollowWheel();

    Ref<CrossPlatformInput> input;
    Ref<Inventory> inventory;
    Ref<Duskard_GameManager> gameManager;
    Ref<ScriptManager> scriptManager;
    Ref<ExamineManager> examine;
    Ref<DragRigidbody> drag;
    Ref<InteractManager> interact;
    RoutineHandle change;  ///< The running switch or put-away.
    int newItem = none;    ///< What that switch leads to.
    bool hideWeapon = false;
    bool handsFreed = false;
    float wheelWait = 0;  ///< Seconds for which the wheel still belongs to the prop last carried.
};

/// Something worked at from close by, such as a board of tiles, which the held item would hide. The player's hands are
/// lowered while the crosshair is on it, or on a part of it, within `range`.
class LowersHeldItems : public Component {
public:
    float range = 1.5;  ///< Metres from the eye.

    static void Describe(Type<LowersHeldItems>& type);
};
