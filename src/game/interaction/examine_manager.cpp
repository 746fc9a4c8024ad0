/*
 * Finds the item under the crosshair and takes it through being examined. isExamining says what is
 * wanted and isObjectHeld what is the case, and each frame compares them: wanted but not held
 * begins with FirstPhase, both together continue with HoldObject, and held but no longer wanted
 * ends with DropObject. The item comes from candidate before it is held and from first.item
 * afterwards, while second.item is a further one that is put back before the first.
 */
#include "game/interaction/examine_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/drag_rigidbody.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/interaction/interact_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory.h"
#include "game/items/item_switcher.h"
#include "game/player/delay_effect.h"
#include "game/player/player_functions.h"
#include "game/save/save_object.h"

namespace {

// Gives null for an empty slot, so the states below can be read while nothing is held.
Ref<SceneObject> ObjectOf(Ref<InteractiveItem> item) {
    return item ? &item->Object() : nullptr;
}

}  // namespace

void ExamineManager::Describe(Type<ExamineManager>& type) {
    type.Field("CullLayers", &ExamineManager::CullLayers);
    type.Field("InteractLayer", &ExamineManager::InteractLayer);
    type.Field("ExamineLayer", &ExamineManager::ExamineLayer);
    type.Field("SecondExamineLayer", &ExamineManager::SecondExamineLayer);
    type.Field("MainCameraMask", &ExamineManager::MainCameraMask);
    type.Field("ArmsCameraMask", &ExamineManager::ArmsCameraMask);
    type.Field("SecMainCameraMask", &ExamineManager::SecMainCameraMask);
    type.Field("SecArmsCameraMask", &ExamineManager::SecArmsCameraMask);
    type.Field("pickupSpeed", &ExamineManager::pickupSpeed);
    type.Field("pickupRotateSpeed", &ExamineManager::pickupRotateSpeed);
    type.Field("putBackTime", &ExamineManager::putBackTime);
    type.Field("putBackRotateTime", &ExamineManager::putBackRotateTime);
    type.Field("rotationDeadzone", &ExamineManager::rotationDeadzone);
    type.Field("rotateSpeed", &ExamineManager::rotateSpeed);
    type.Field("rotateSmoothing", &ExamineManager::rotateSmoothing);
    type.Field("timeToExamine", &ExamineManager::timeToExamine);
    type.Field("spamWaitTime", &ExamineManager::spamWaitTime);
    type.Field("examineLight", &ExamineManager::examineLight);
    type.Field("examinedSound", &ExamineManager::examinedSound);
    type.Field("examinedVolume", &ExamineManager::examinedVolume);
    type.State("pickupRange", &ExamineManager::pickupRange);
    type.State("isExamining", &ExamineManager::isExamining);
    type.State("isObjectHeld", &ExamineManager::isObjectHeld);
    type.State("isInspect", &ExamineManager::isInspect);
    type.State("isPaper", &ExamineManager::isPaper);
    type.State("isReading", &ExamineManager::isReading);
    type.State("cursorShown", &ExamineManager::cursorShown);
    type.State("antiSpam", &ExamineManager::antiSpam);
    // These are worked out on reading, because the class keeps the items and not their scene
    // objects.
    type.State("objectRaycast", [](const ExamineManager& self) { return ObjectOf(self.candidate); });
    type.State("objectHeld", [](const ExamineManager& self) { return ObjectOf(self.first.item); });
    type.State("secondExamine", [](const ExamineManager& self) { return ObjectOf(self.second.item); });
    type.Operation("CancelExamine", &ExamineManager::CancelExamine);
    type.Operation("ExamineObject", &ExamineManager::ExamineObject);
}

void ExamineManager::OnCreate() {
    input = CrossPlatformInput::Instance();
    scriptManager = ScriptManager::Instance();
    itemSwitcher = scriptManager->GetScript<ItemSwitcher>();
}

void ExamineManager::OnStart() {
    interact = Find<InteractManager>();
    playerFunctions = Find<PlayerFunctions>();
    // Returning here leaves gameManager null, and OnFrame then does nothing for as long as that
    // lasts. The assignments below must therefore stay behind this test.
    if (!interact || !playerFunctions) return LogError("Missing one or more scripts in {}", Object().name);

    gameManager = Duskard_GameManager::Instance();
    inventory = Inventory::Instance();
    floatingIcons = FloatingIconManager::Instance();
    drag = Find<DragRigidbody>();
    delay = Object().Root().FindInChildren<DelayEffect>(Inactive::Include);
    PlayerCam = scriptManager->MainCamera;
    ArmsCam = scriptManager->ArmsCamera;
    // Whatever masks the cameras have at this moment are kept as the defaults, so they must not
    // have been changed for examining yet.
    DefaultMainCamMask = PlayerCam->cullingMask;
    DefaultArmsCamMask = ArmsCam->cullingMask;
    if (examineLight) examineLight->SetEnabled(false);
    pickupRange = interact->RaycastRange;
}

void ExamineManager::OnFrame() {
    if (!gameManager) return;
    if (input->inputsLoaded) ReadInput();
    // Input is still read during a pause, but a held item stays exactly as it is until the game
    // goes on.
    if (gameManager->isPaused) return;

    if (keys.examineKey && CanToggle()) isExamining = !isExamining;
    // With a second item out, the key puts back only that one: the toggle has just cleared
    // isExamining, and setting it again makes the frame go on to HoldObject instead of DropObject.
    if (isObjectHeld && !isExamining && second.item) {
        ReturnSecond();
        isExamining = true;
    }
    // Ends the examination when its item is gone. If one was marked as held, DropObject below
    // still runs and clears up after it.
    if (!(isObjectHeld ? first.item : candidate)) isExamining = false;
    // Published only after the changes above, since DynamicObjectController::CanHold reads it to
    // refuse a grip during an examination.
    gameManager->realIsExamining = isExamining;

    if (isExamining) {
        isObjectHeld ? HoldObject() : FirstPhase();
    } else if (isObjectHeld) {
        DropObject();
    }
    // Looking comes last, so a key press acts on the candidate of the previous frame, and one set
    // by ExamineObject survives until FirstPhase has had its turn.
    isObjectHeld ? HandleHeldItem() : FindCandidate();
}

// A held item can be put back whatever its examineType, but picking one up needs a candidate whose
// type is not None. The first test applies to both.
bool ExamineManager::CanToggle() const {
    if (antiSpam || gameManager->isWeaponZooming || (drag && drag->isObjectHeld)) return false;
    return isObjectHeld || (candidate && candidate->examineType != InteractiveItem::ExamineType::None);
}

Ray ExamineManager::PlayerAim() const {
    return PlayerCam->ViewportRay(Vec2(0.5f));
}

void ExamineManager::FindCandidate() {
    const std::optional<Hit> hit = CastRay(PlayerAim(), pickupRange, CullLayers);
    // The ray stops at the first thing in CullLayers, so an item behind something on another layer
    // is not found. A miss clears the candidate, and with it the flag in ScriptManager.
    candidate = hit && hit->Object().GetLayer() == InteractLayer ? hit->Object().Find<InteractiveItem>() : nullptr;
    scriptManager->IsExamineRaycast = static_cast<bool>(candidate);
}

// Begins an examination without the crosshair or the key, placing the object in front of the
// camera at its examineDistance. The object must carry an InteractiveItem. The rotation is in
// degrees of the camera's own frame, so zero aligns the object with the view.
void ExamineManager::ExamineObject(Ref<SceneObject> object, Vec3 rotation) {
    candidate = object->Find<InteractiveItem>();
    object->name = "Inspect: " + candidate->examineName;
    object->SetRotation(PlayerCam->Rotation() * FromEuler(rotation));
    object->SetPosition(PlayerCam->Position() + PlayerAim().direction * candidate->examineDistance);
    if (const Ref<SaveObject> saved = object->Find<SaveObject>()) saved->DestroyComponent();
    // It must not fall in the physics steps before it is held.
    if (const Ref<Body> body = object->Find<Body>()) body->SetKinematic(true);
    // Bypasses CanToggle. With nothing held, the next unpaused OnFrame finds the candidate set and
    // goes straight to FirstPhase.
    isExamining = isInspect = true;
}

bool ExamineManager::OnPad() const {
    return input->deviceType == Device::Gamepad;
}
