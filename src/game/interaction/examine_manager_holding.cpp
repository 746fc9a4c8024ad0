/*
 * Lifts an item out of the world, holds it before the camera and lets it go again. FirstPhase
 * takes the candidate into `first` and suspends play, HoldObject moves what is held closer to its
 * place on each call, and a second item may be lifted in front of the first. DropObject and
 * TakeObject differ in how the item gets home, but a lone item leaves the hands through LetGo in
 * both, which empties `first` and resumes play. Routines do what has to happen later, such as
 * naming an unknown item or restoring the camera masks.
 */
#include "engine/localization/localization.h"
#include "engine/physics/character_capsule.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/core/tools.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/interaction/interact_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/interaction/object_putter.h"
#include "game/items/item_switcher.h"
#include "game/player/delay_effect.h"
#include "game/player/player_functions.h"

namespace {

constexpr float maskRestoreDelay = 1;  ///< Seconds.

}  // namespace

void ExamineManager::FirstPhase() {
    // `candidate` must be set by now, as it is dereferenced here. LetGo clears it again.
    InteractiveItem& item = *candidate;
    Start(AntiSpam());
    if (const Ref<ParticleEmitter> glint = item.Object().FindInChildren<ParticleEmitter>())
        glint->Object().SetActive(false);
    // `first` has to be filled before SuspendPlay, ShowCaption and ShowExamineUI, which all read
    // it; SuspendPlay needs it to tell the item's own parts from other objects with icons.
    first = Lift(item);
    isObjectHeld = true;
    isPaper = item.examineType == InteractiveItem::ExamineType::Paper;
    // An inspected item counts as known, so ShowCaption names it at once and does not wait for
    // `timeToExamine`.
    if (isInspect) item.isExamined = true;
    if (item.moveCameraInsteadObject) {
        cameraHome = {PlayerCam->Object().LocalPosition(), PlayerCam->Object().LocalRotation()};
        // The camera is what moves in this case, so `facing` becomes the camera's goal and is
        // built from the item's rotation, not from the camera's as in Lift.
        if (first.facing) first.facing = item.Rotation() * FromEuler(item.faceRotation);
    }

    Tools::PlayOneShot2D(Position(), item.examineSound, item.examineVolume);
    SuspendPlay();
    if (!isPaper && !item.examineName.empty()) ShowCaption();
    ShowExamineUI();
}

ExamineManager::Held ExamineManager::Lift(InteractiveItem& item) const {
    SceneObject& object = item.Object();
    // The item is held close to the player, so its colliders, with those of its children, must not
    // push against the player's capsule.
    if (const Ref<CharacterCapsule> player = Object().Root().Find<CharacterCapsule>()) {
        for (const Ref<Collider> collider : object.FindAllInChildren<Collider>()) collider->Ignore(*player);
    }
    // Parent and pose are recorded before Glide first moves the item, because they are where it
    // goes back to.
    Held held{item, LiftedItem(item, ExamineLayer), object.Parent(), object.Position(), object.Rotation(), {}};
    if (item.faceToCamera) held.facing = PlayerCam->Rotation() * FromEuler(item.faceRotation);
    return held;
}

void ExamineManager::SuspendPlay() {
    // A restore still pending from the last drop would bring the default masks back in the middle
    // of this examination. After a new pickup 0.6 seconds after a drop, for example, it would be
    // due 0.4 seconds later.
    maskRestore.Stop();
    SetCameraMasks(MainCameraMask, ArmsCameraMask);
    SetFloatingIconsVisible(false);
    if (examineLight) examineLight->SetEnabled(true);
    if (delay) delay->isEnabled = false;
    gameManager->isOverlapping = true;
    gameManager->HideSprites(HideHelpType::Interact);
    gameManager->LockPlayerControls(locks::examineBegins);
    scriptManager->ScriptEnabledGlobal = false;
    itemSwitcher->FreeHands(true);
}

void ExamineManager::ShowCaption() {
    gameManager->isExamining = true;
    const std::string& name = first.item->examineName;
    if (first.item->isExamined) return gameManager->ShowExamineText(Translate(name, name));
    Start(RevealName(name));
}

// `name` is taken by value, since the routine outlives the call that starts it. Letting go before
// the wait ends stops the routine, and the item stays unknown.
Routine ExamineManager::RevealName(std::string name) {
    std::vector<Ref<InteractiveItem>> namesakes = FindAllInScene<InteractiveItem>();
    std::erase_if(namesakes, [&](Ref<InteractiveItem> item) { return item->examineName != name; });
    co_await Seconds{timeToExamine};

    gameManager->ShowExamineText(Translate(name, name));
    Tools::PlayOneShot2D(Position(), examinedSound, examinedVolume);
    for (const Ref<InteractiveItem> item : namesakes) {
        // The list is as old as the wait, so each item is tested again. Marking all with the same
        // name means that the next one of them is named at once.
        if (item) item->isExamined = true;
    }
}

void ExamineManager::HoldObject() {
    interact->CrosshairVisible(false);
    playerFunctions->SetEnabled(false);

    const Vec3 ahead = PlayerAim().direction;
    const Vec3 eye = PlayerCam->Position();
    if (second.item) Glide(second.item->Object(), eye + ahead * second.item->examineDistance, second.facing);
    const Vec3 reach = ahead * first.item->examineDistance;
    if (cameraHome) {
        // The camera stops short of the item by `examineDistance`: with the item 4 metres ahead
        // and a distance of 0.5, it travels 3.5 metres.
        Glide(PlayerCam->Object(), first.item->Position() - reach, first.facing);
    } else {
        Glide(first.item->Object(), eye + reach, first.facing);
    }
}

// Each call covers a share of what is left, so the movement slows as it arrives. At a speed of 10
// and a frame of 0.02 seconds the share is 0.2, and 1 metre shrinks to 0.8, then 0.64. Without
// `facing` the rotation is left to the player.
void ExamineManager::Glide(SceneObject& moved, Vec3 target, const std::optional<Quat>& facing) const {
    moved.SetPosition(Lerp(moved.Position(), target, FrameTime() * pickupSpeed));
    if (facing) moved.SetRotation(Lerp(moved.Rotation(), *facing, FrameTime() * pickupRotateSpeed));
}

void ExamineManager::LiftSecond(InteractiveItem& item) {
    // The first must hold still, or the second would come back to where it no longer is.
    first.facing.reset();
    second = Lift(item);
    item.floatingIconEnabled = false;
    // Detached only after Lift has recorded the parent. From here on the first item, which
    // HoldObject still moves, cannot carry the second along.
    item.Object().SetParent({});
    first.lifted.MoveToLayer(SecondExamineLayer);
    SetCameraMasks(SecMainCameraMask, SecArmsCameraMask);
    ShowExamineUI();
}

void ExamineManager::ReturnSecond() {
    // `second` is emptied first, so that Priority() means the first item again when the prompts
    // are shown below.
    const Held returned = std::exchange(second, {});
    SceneObject& object = returned.item->Object();
    // The parent comes before the pose, so that the recorded world position and rotation have the
    // last word.
    object.SetParent(returned.parent);
    object.SetPosition(returned.position);
    object.SetRotation(returned.rotation);
    returned.item->floatingIconEnabled = true;
    returned.lifted.Lower();
    returned.lifted.RestoreBodies();

    first.lifted.MoveToLayer(ExamineLayer);
    SetCameraMasks(MainCameraMask, ArmsCameraMask);
    if (first.item) ShowExamineUI();
}

void ExamineManager::DropObject() {
    // Read before LetGo, which clears `isInspect`.
    const bool wasInspecting = isInspect;
    const Held held = LetGo();
    if (held.item && wasInspecting) {
        held.item->Object().Destroy();
    } else if (held.item) {
        held.item->Object().Add<ObjectPutter>().Put(held.position, held.rotation, putBackTime, putBackRotateTime,
                                                    held.lifted.Bodies());
    }
    // Started after LetGo, whose StopRoutines would otherwise end it.
    maskRestore = Start(RestoreMasksLater());
    onDropObject(*this);
}

/// The item goes home before it is used, so that it is not left in mid-air if the player is refused it.
void ExamineManager::TakeObject() {
    // The object is looked up first, because both branches empty the Held that names it. With two
    // items only the second is taken, and the first stays in the hands.
    SceneObject& taken = Priority().item->Object();
    if (second.item) {
        ReturnSecond();
    } else {
        const Held held = LetGo();
        taken.SetPosition(held.position);
        taken.SetRotation(held.rotation);
        held.lifted.RestoreBodies();
        // The item is already home, so the masks need not wait as they do after a drop.
        SetCameraMasks(DefaultMainCamMask, DefaultArmsCamMask);
    }
    interact->Interact(taken);
}

ExamineManager::Held ExamineManager::LetGo() {
    if (second.item) ReturnSecond();
    // This must run while `first` still holds the item, or its parts could not be told apart and
    // would keep their icons.
    SetFloatingIconsVisible(true);
    first.lifted.Lower();
    if (const auto home = std::exchange(cameraHome, std::nullopt)) {
        PlayerCam->Object().SetLocalPosition(home->first);
        PlayerCam->Object().SetLocalRotation(home->second);
    }
    isObjectHeld = isExamining = isInspect = false;
    candidate = nullptr;
    ResumePlay();
    return std::exchange(first, {});
}

void ExamineManager::ResumePlay() {
    // Ends a pending RevealName and an older AntiSpam. It has to precede the two routines started
    // at the end, which would be stopped with them.
    StopRoutines();
    if (isReading) SetReading(false);
    ShowPointer(false);
    HideOrShowMobileCloseUseButtons(false, false);
    if (examineLight) examineLight->SetEnabled(false);
    if (delay) delay->isEnabled = true;
    if (floatingIcons) floatingIcons->SetAllIconsVisible(true);
    scriptManager->ScriptEnabledGlobal = true;
    scriptManager->IsExamineRaycast = false;
    gameManager->isOverlapping = false;
    gameManager->HideExamine();
    gameManager->HideSprites(HideHelpType::Help);
    playerFunctions->SetEnabled(true);
    itemSwitcher->FreeHands(false);
    Start(AntiSpam());
    Start(Unlock());
}

Routine ExamineManager::Unlock() {
    co_await NextPhysicsStep{};
    gameManager->LockPlayerControls(locks::examineEnds);
    interact->CrosshairVisible(true);
}

Routine ExamineManager::AntiSpam() {
    antiSpam = true;
    co_await Seconds{spamWaitTime};
    antiSpam = false;
}

Routine ExamineManager::RestoreMasksLater() {
    co_await Seconds{maskRestoreDelay};
    SetCameraMasks(DefaultMainCamMask, DefaultArmsCamMask);
}

void ExamineManager::SetCameraMasks(LayerMask main, LayerMask arms) const {
    PlayerCam->cullingMask = main;
    ArmsCam->cullingMask = arms;
}

/// The parts of an advanced item have their icons while it is examined, and only then.
void ExamineManager::SetFloatingIconsVisible(bool visible) const {
    if (!floatingIcons) return;
    const bool hasParts = first.item && first.item->examineType == InteractiveItem::ExamineType::AdvancedObject;
    for (const FloatingIconManager::IconObjectPair& pair : floatingIcons->FloatingIconCache) {
        const Ref<InteractiveItem> item = pair.FollowObject ? pair.FollowObject->Find<InteractiveItem>() : nullptr;
        if (!item) continue;
        const bool isPart = hasParts && item != first.item && item->Object().IsWithin(first.item->Object());
        // With `visible` false a part gives true and everything else false; with `visible` true it
        // is the other way round. The examined item itself does not count as a part.
        item->floatingIconEnabled = visible != isPart;
    }
}
