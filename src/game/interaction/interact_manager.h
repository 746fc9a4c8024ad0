#pragma once

#include "game/input/controls.h"
#include "game/prelude.h"

class DraggableObject;
class Duskard_GameManager;
class DynamicObject;
class InteractiveItem;
class Inventory;
class ItemSwitcher;
class UIObjectInfo;

/// Finds what is under the crosshair, shows what can be done with it, and does that when Use is pressed.
class InteractManager : public Component {
public:
    float RaycastRange = 3;  ///< Metres.
    LayerMask cullLayers;
    LayerMask interactLayers;
    Asset<Texture> defaultCrosshair, interactCrosshair;
    int crosshairSize = 5;
    int interactSize = 10;

    /// Each is replaced by the phrase that has its name.
    std::string PickupHintFormat = "You have taken a {0}";
    std::string TakeText = "Take";
    std::string UseText = "Use";
    std::string UnlockText = "Unlock";
    std::string GrabText = "Grab";
    std::string DragText = "Drag";
    std::string ExamineText = "Examine";
    std::string RemoveText = "Remove";

    bool isHeld = false;  ///< A prop is being carried.
    bool inUse = false;
    Ref<SceneObject> RaycastObject;

    static void Describe(Type<InteractManager>& type);

    /// Uses or takes the object. False when the player was refused, and it stays where it is.
    bool Interact(Ref<SceneObject> obj);
    static void RefuseForSpace();

    void CrosshairVisible(bool state) const;
    void CrosshairChange(bool useTexture) const;
    void ResetCrosshair();
    bool GetInteractBool() const { return static_cast<bool>(RaycastObject); }
    void OnClickMobile() { UsePressed = true; }
    void UpdateLocalization();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void FollowUsePress();
    Ref<SceneObject> FindTarget() const;
    void LookAt(SceneObject& target);
    void LookAway();
    void ShowMobileButtons(const SceneObject& target) const;
    void FollowReticle(SceneObject& target);
    void ShowPrompts(const SceneObject& target) const;
    void ShowItemPrompts() const;

    void ShowMessageOf(const SceneObject& obj) const;
    /// The action of the shortcut that it got, if any; nothing when it was refused.
    std::optional<std::string> Take(const InteractiveItem& item) const;
    bool TakeBackpack(const InteractiveItem& item) const;
    void AnnouncePickup(InteractiveItem& item, const std::string& shortcut) const;
    std::string PickupHint(std::string_view what) const;
    void InteractEvent(SceneObject& obj) const;

    Ref<CrossPlatformInput> input;
    Ref<Duskard_GameManager> gameManager;
    Ref<Inventory> inventory;
    Ref<Camera> mainCamera;
    Ref<ItemSwitcher> itemSelector;
    Ref<UiImage> CrosshairUI;

    Asset<Texture> default_interactCrosshair;
    int default_interactSize = 0;
    int default_crosshairSize = 0;

    Ref<SceneObject> LastRaycastObject;
    Ref<DynamicObject> dynamicObj;
    Ref<InteractiveItem> interactItem;
    Ref<UIObjectInfo> objectInfo;
    Ref<DraggableObject> dragRigidbody;
    CrossPlatformControl UseKey, PickupKey;
    bool UsePressed = false;
    bool isPressed = false;
};
