/*
 * Runs the crosshair interaction once a frame: it handles the Use press, then casts a ray and
 * either looks at what it hit or looks away. LookAt stores the target and the components found on
 * it in members, which the prompt, button and reticle methods then read, so it has to fill them
 * first. A press is handled before the new ray, so it goes to the object found in the frame
 * before, the one whose prompts were on screen. The crosshair members are overwritten by targets
 * and restored from the default_ copies.
 */
#include "game/interaction/interact_manager.h"

#include "engine/localization/localization.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"
#include "game/interaction/draggable_object.h"
#include "game/interaction/dynamic_object.h"
#include "game/interaction/dynamic_object_plank.h"
#include "game/interaction/interactive_item.h"
#include "game/interaction/ui_object_info.h"
#include "game/inventory/inventory.h"
#include "game/items/crosshair_reticle.h"
#include "game/items/item_switcher.h"
#include "game/save/safeble_object.h"

void InteractManager::Describe(Type<InteractManager>& type) {
    type.Field("RaycastRange", &InteractManager::RaycastRange);
    type.Field("cullLayers", &InteractManager::cullLayers);
    type.Field("interactLayers", &InteractManager::interactLayers);
    type.Field("defaultCrosshair", &InteractManager::defaultCrosshair);
    type.Field("interactCrosshair", &InteractManager::interactCrosshair);
    type.Field("crosshairSize", &InteractManager::crosshairSize);
    type.Field("interactSize", &InteractManager::interactSize);
    type.Field("PickupHintFormat", &InteractManager::PickupHintFormat);
    type.Field("TakeText", &InteractManager::TakeText);
    type.Field("UseText", &InteractManager::UseText);
    type.Field("UnlockText", &InteractManager::UnlockText);
    type.Field("GrabText", &InteractManager::GrabText);
    type.Field("DragText", &InteractManager::DragText);
    type.Field("ExamineText", &InteractManager::ExamineText);
    type.Field("RemoveText", &InteractManager::RemoveText);
    type.State("isHeld", &InteractManager::isHeld);
    type.State("inUse", &InteractManager::inUse);
    type.State("RaycastObject", &InteractManager::RaycastObject);
    type.Operation("Interact", &InteractManager::Interact);
    type.Operation("CrosshairVisible", &InteractManager::CrosshairVisible);
    type.Operation("CrosshairChange", &InteractManager::CrosshairChange);
    type.Operation("ResetCrosshair", &InteractManager::ResetCrosshair);
    type.Operation("GetInteractBool", &InteractManager::GetInteractBool);
    type.Operation("OnClickMobile", &InteractManager::OnClickMobile);
    type.Operation("UpdateLocalization", &InteractManager::UpdateLocalization);
}

void InteractManager::OnCreate() {
    input = CrossPlatformInput::Instance();
    gameManager = Duskard_GameManager::Instance();
    inventory = Inventory::Instance();
    mainCamera = ScriptManager::Instance()->MainCamera;
    itemSelector = ScriptManager::Instance()->GetScript<ItemSwitcher>();
    CrosshairUI = gameManager->Crosshair;
    // The authored look is copied here because FollowReticle overwrites interactCrosshair and
    // interactSize with those of a target.
    default_interactCrosshair = interactCrosshair;
    default_interactSize = interactSize;
    default_crosshairSize = crosshairSize;
}

void InteractManager::OnStart() {
    Localization::Get().changed.Subscribe(*this, &InteractManager::UpdateLocalization);
    // Subscribing covers later changes of language; this call fetches the phrases for the current
    // one.
    UpdateLocalization();
}

void InteractManager::UpdateLocalization() {
    PickupHintFormat = Translate("PickupHintFormat");
    TakeText = Translate("TakeText");
    UseText = Translate("UseText");
    UnlockText = Translate("UnlockText");
    GrabText = Translate("GrabText");
    DragText = Translate("DragText");
    ExamineText = Translate("ExamineText");
    RemoveText = Translate("RemoveText");
}

void InteractManager::OnFrame() {
    // Has to stay ahead of FindTarget, so that the press acts on the target already shown to the
    // player.
    FollowUsePress();
    if (const Ref<SceneObject> target = FindTarget()) {
        LookAt(*target);
    } else {
        LookAway();
    }
}

void InteractManager::FollowUsePress() {
    // Until the controls are loaded, the keys and the press keep the values they had.
    if (input->inputsLoaded) {
        UseKey = input->ControlOf("Use");
        PickupKey = input->ControlOf("Examine");
        UsePressed = input->GetActionPressedOnce(*this, "Use");
    }
    if (!UsePressed) {
        // Only a released Use arms the next interaction, so holding the key does not repeat it.
        isPressed = false;
    } else if (RaycastObject && !isPressed && !isHeld && !inUse && !gameManager->isWeaponZooming) {
        // Set only when a press reaches a target. A press over nothing, or one made while a prop
        // is held, leaves the latch open.
        isPressed = true;
        Interact(RaycastObject);
    }
}

Ref<SceneObject> InteractManager::FindTarget() const {
    // The ray leaves through the middle of the view, at 0.5 of its width and height. cullLayers
    // decides what can stop it, interactLayers which of those hits count. A wall that is only in
    // cullLayers therefore hides the item behind it: the ray ends at the wall and no target is
    // returned.
    const std::optional<Hit> hit = CastRay(mainCamera->ViewportRay(Vec2(0.5f)), RaycastRange, cullLayers);
    if (!hit || !interactLayers.Has(hit->Object().GetLayer()) || gameManager->isWeaponZooming) return {};
    return hit->Object();
}

void InteractManager::LookAt(SceneObject& target) {
    // Prompts of the previous target go only when the target changes; those of the same one are
    // simply shown again each frame.
    if (RaycastObject != target) gameManager->HideSprites(HideHelpType::Interact);
    RaycastObject = target;
    // Each of these becomes null when the target lacks the component, which also clears what the
    // previous target left there.
    dragRigidbody = target.Find<DraggableObject>();
    interactItem = target.Find<InteractiveItem>();
    dynamicObj = target.Find<DynamicObject>();
    objectInfo = target.Find<UIObjectInfo>();

    if (input->mobileInput) ShowMobileButtons(target);
    // Needs dynamicObj from above, and has to precede CrosshairChange, which draws the sprite
    // chosen here.
    FollowReticle(target);
    if (objectInfo && !objectInfo->objectTitle.empty()) gameManager->ShowInteractInfo(objectInfo->objectTitle);
    // While something is in use, the title and crosshair still follow the target but the key
    // prompts are held back.
    if (!inUse) ShowPrompts(target);
    CrosshairChange(true);
}

void InteractManager::LookAway() {
    ResetCrosshair();
    CrosshairChange(false);
    gameManager->HideSprites(HideHelpType::Interact);
    // With no target, FollowUsePress has nothing to pass to Interact and GetInteractBool turns
    // false.
    RaycastObject = nullptr;
    dynamicObj = nullptr;
    interactItem = nullptr;
}

void InteractManager::ShowMobileButtons(const SceneObject& target) const {
    using Kind = InteractiveItem::Type;
    const bool isBackpack = interactItem && interactItem->ItemType == Kind::BackpackExpand;
    const bool isUsedInPlace = interactItem && interactItem->ItemType == Kind::InteractObject;
    // This method only switches buttons on. A backpack gets Use without Examine, an InteractObject
    // item gets both, and an ordinary inventory item gets Examine, with Use added if it also has,
    // say, a UIObjectInfo.
    if (dragRigidbody || (interactItem && !isBackpack)) input->Examine->Object().SetActive(true);
    if (isBackpack || isUsedInPlace || dynamicObj || objectInfo || target.Find<SafebleObject>() ||
        target.Find<DynamicObjectPlank>()) {
        input->Use->Object().SetActive(true);
    }
}

void InteractManager::FollowReticle(SceneObject& target) {
    const Ref<CrosshairReticle> reticle = target.Find<CrosshairReticle>();
    // A locked fixture keeps the ordinary interaction crosshair even if it has a reticle of its
    // own.
    if (reticle && !(dynamicObj && dynamicObj->useType == Type_Use::Locked)) {
        interactCrosshair = reticle->interactSprite;
        interactSize = reticle->size;
    }
    // Covers the ray passing straight from one target to another, when no LookAway comes between
    // them to restore the defaults.
    if (LastRaycastObject && LastRaycastObject != target) ResetCrosshair();
    LastRaycastObject = target;
}

void InteractManager::ShowPrompts(const SceneObject& target) const {
    // The order of the branches is the precedence: an object that is both a fixture and an item is
    // prompted as a fixture, and dragging counts only when none of the others apply.
    if (dynamicObj) {
        // A locked fixture without its key still offers Use or Drag; Unlock appears only when the
        // key is there.
        const bool unlocks = dynamicObj->useType == Type_Use::Locked && dynamicObj->CheckHasKey();
        const bool isDragged = dynamicObj->interactType == Type_Interact::Mouse;
        gameManager->ShowInteractSprite(1, unlocks ? UnlockText : isDragged ? DragText : UseText, UseKey);
    } else if (interactItem) {
        ShowItemPrompts();
    } else if (target.Find<DynamicObjectPlank>()) {
        gameManager->ShowInteractSprite(1, RemoveText, UseKey);
    } else if (!dragRigidbody || dragRigidbody->dragAndUse) {
        // Reached by plain usable objects and by draggable ones that can also be used; only the
        // purely draggable fall through to Grab.
        gameManager->ShowInteractSprite(1, objectInfo ? objectInfo->useText : UseText, UseKey);
    } else {
        gameManager->ShowInteractSprite(1, GrabText, PickupKey);
    }
}

void InteractManager::ShowItemPrompts() const {
    // ShowPrompts calls this only after testing interactItem, so the reference is valid.
    const InteractiveItem& item = *interactItem;
    if (item.showItemName && !item.examineName.empty())
        gameManager->ShowInteractInfo(Translate(item.examineName, item.examineName));

    const bool canGrab = dragRigidbody && dragRigidbody->dragAndUse;
    if (item.ItemType == InteractiveItem::Type::OnlyExamine) {
        // A grabbable item of this kind gets no key prompt at all.
        if (!canGrab) gameManager->ShowInteractSprite(1, ExamineText, PickupKey);
        return;
    }
    const bool isUsedInPlace = item.ItemType == InteractiveItem::Type::InteractObject && !canGrab;
    // Slot 1 belongs to the Use key and slot 2 to the pickup key. An item that can be both dragged
    // and used shows Take and Grab; one that can be examined but not dragged shows Take and
    // Examine; one with neither shows Take alone.
    gameManager->ShowInteractSprite(1, isUsedInPlace ? UseText : TakeText, UseKey);
    if (canGrab || item.examineType != InteractiveItem::ExamineType::None) {
        gameManager->ShowInteractSprite(2, canGrab ? GrabText : ExamineText, PickupKey);
    }
}

void InteractManager::CrosshairVisible(bool state) const {
    CrosshairUI->SetEnabled(state);
}

void InteractManager::CrosshairChange(bool useTexture) const {
    const Asset<Texture>& sprite = useTexture ? interactCrosshair : defaultCrosshair;
    // Runs every frame, so it returns early while the right sprite is up. The size is written only
    // together with a new sprite.
    if (CrosshairUI->sprite == sprite) return;
    CrosshairUI->sprite = sprite;
    CrosshairUI->Rect().size = Vec2(static_cast<float>(useTexture ? interactSize : crosshairSize));
}

void InteractManager::ResetCrosshair() {
    // Changes the members alone; the screen follows at the next CrosshairChange.
    interactCrosshair = default_interactCrosshair;
    interactSize = default_interactSize;
    crosshairSize = default_crosshairSize;
}
