/*
 * Runs usable fixtures such as doors, drawers and levers: their locks, their animations and
 * sounds, and the things that lie in drawers. `OnCreate` settles the kind of fixture, its joint
 * and whether it starts locked. `UseObject` deals with the lock first and toggles the fixture only
 * if it is neither locked, held nor dragged. A lock can be opened with a key through `TryUnlock`,
 * directly through `UnlockDoor`, or by clearing the planks. Separately, the contact callbacks make
 * loose bodies children of a drawer while they touch it, so that they travel with it.
 */
#include "game/interaction/dynamic_object.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive_item.h"
#include "game/interaction/trigger_event.h"
#include "game/inventory/inventory.h"
#include "game/player/player_controller.h"

namespace {

constexpr float lateStartDelay = 0.1f;    ///< Seconds, in which a saved game has its say.
constexpr float silentUnlockTime = 0.5f;  ///< Seconds.

}  // namespace

void DynamicObject::Describe(Type<DynamicObject>& type) {
    type.Field("dynamicType", &DynamicObject::dynamicType);
    type.Field("useType", &DynamicObject::useType);
    type.Field("interactType", &DynamicObject::interactType);
    type.Field("keyType", &DynamicObject::keyType);
    type.Field("keyID", &DynamicObject::keyID);
    type.Field("m_Animation", &DynamicObject::m_Animation);
    type.Field("useAnim", &DynamicObject::useAnim);
    type.Field("backUseAnim", &DynamicObject::backUseAnim);
    type.Field("knobAnim", &DynamicObject::knobAnim);
    type.Field("IgnoreColliders", &DynamicObject::IgnoreColliders);
    type.Field("Planks", &DynamicObject::Planks);
    type.Field("InteractEvent", &DynamicObject::InteractEvent);
    type.Field("DisabledEvent", &DynamicObject::DisabledEvent);
    type.Field("customText", &DynamicObject::customText);
    type.Field("customTextID", &DynamicObject::customTextID);
    type.Field("useSR", &DynamicObject::useSR);
    type.Field("startingRotation", &DynamicObject::startingRotation);
    type.Field("moveWithX", &DynamicObject::moveWithX);
    type.Field("reverseMove", &DynamicObject::reverseMove);
    type.Field("minMaxMove", &DynamicObject::minMaxMove);
    type.Field("drawerDragSounds", &DynamicObject::drawerDragSounds);
    type.Field("drawerDragPlay", &DynamicObject::drawerDragPlay);
    type.Field("InteractPos", &DynamicObject::InteractPos);
    type.Field("stopAngle", &DynamicObject::stopAngle);
    type.Field("lockOnUp", &DynamicObject::lockOnUp);
    type.Field("DebugAngle", &DynamicObject::DebugAngle);
    type.Field("valveTurnSounds", &DynamicObject::valveTurnSounds);
    type.Field("valveSoundAfter", &DynamicObject::valveSoundAfter);
    type.Field("valveTurnSpeed", &DynamicObject::valveTurnSpeed);
    type.Field("turnAxis", &DynamicObject::turnAxis);
    type.Field("m_Volume", &DynamicObject::m_Volume);
    type.Field("Open", &DynamicObject::Open);
    type.Field("Close", &DynamicObject::Close);
    type.Field("LockedTry", &DynamicObject::LockedTry);
    type.Field("UnlockSound", &DynamicObject::UnlockSound);
    type.Field("LeverUpSound", &DynamicObject::LeverUpSound);
    DescribeState(type);
}

void DynamicObject::DescribeState(Type<DynamicObject>& type) {
    type.State("Joint", &DynamicObject::Joint);
    type.State("Angle", &DynamicObject::Angle);
    type.State("defaultAngle", &DynamicObject::defaultAngle);
    type.State("mouseInput", &DynamicObject::mouseInput);
    type.State("mouseSmoothing", &DynamicObject::mouseSmoothing);
    type.State("mouseSmooth", &DynamicObject::mouseSmooth);
    type.State("rotateValue", &DynamicObject::rotateValue);
    type.State("isOpened", &DynamicObject::isOpened);
    type.State("isLocked", &DynamicObject::isLocked);
    type.State("hasKey", &DynamicObject::hasKey);
    type.State("isHolding", &DynamicObject::isHolding);
    type.State("Hold", &DynamicObject::Hold);
    type.State("isUp", &DynamicObject::isUp);
    type.State("isInvoked", &DynamicObject::isInvoked);
    type.State("onceUnlock", &DynamicObject::onceUnlock);
    type.State("invokeUp", &DynamicObject::invokeUp);
    type.State("valveInvoked", &DynamicObject::valveInvoked);
    type.Operation("UseObject", &DynamicObject::UseObject);
    type.Operation("CheckHasKey", &DynamicObject::CheckHasKey);
    type.Operation("TryUnlock", &DynamicObject::TryUnlock);
    type.Operation("UnlockDoor", &DynamicObject::UnlockDoor);
    type.Operation("CheckJammed", &DynamicObject::CheckJammed);
    type.Operation("GetLockStatus", &DynamicObject::GetLockStatus);
    type.Operation("CanLockType", &DynamicObject::CanLockType);
    type.Operation("ParseUseType", &DynamicObject::ParseUseType);
    type.Operation("DoorCloseEvent", &DynamicObject::DoorCloseEvent);
    type.Operation("CheckTriggerEventAndRun", &DynamicObject::CheckTriggerEventAndRun);
    type.Operation("UpdateLocalization", &DynamicObject::UpdateLocalization);
}

void DynamicObject::OnCreate() {
    if (!customText.empty()) {
        Localization::Get().changed.Subscribe(*this, &DynamicObject::UpdateLocalization);
        // Called once by hand, since the subscription only reports later changes.
        UpdateLocalization();
    }
    body = Find<Body>();
    audioSource = Find<SoundSource>();
    if (dynamicType == Type_Dynamic::MovableInteract) {
        // This kind overrides whatever was configured for both fields.
        useType = Type_Use::Normal;
        interactType = Type_Interact::Mouse;
    }
    if (IsDragged()) Joint = Find<Hinge>();
    // A door that lacks the hinge it needs ends its set-up here, with the error logged.
    if (dynamicType == Type_Dynamic::Door && !SetUpDoor()) return;
    // Must come before the loop below, because it adds the player's collider to `IgnoreColliders`.
    if (dynamicType == Type_Dynamic::Drawer) SetUpDrawer();

    const Ref<Collider> own = Find<Collider>();
    for (const Ref<Collider> other : IgnoreColliders) {
        if (own && other) own->Ignore(*other);
    }
    defaultAngle = Object().EulerAngles().y;
    inventory = Inventory::Instance();
}

bool DynamicObject::SetUpDoor() {
    if (IsDragged() && !Joint) {
        // The parent's name is logged where there is one.
        LogError("{} requires Hinge Joint Component!", (Object().Parent() ? *Object().Parent() : Object()).name);
        return false;
    }
    isLocked = GetLockStatus();
    // A door that starts locked is held shut by its frozen body.
    SetHingeFree(!isLocked);
    return true;
}

void DynamicObject::SetUpDrawer() {
    // The drawer then passes through the player and does not push them when it slides out.
    if (const Ref<PlayerController> player = PlayerController::Instance())
        IgnoreColliders.push_back(player->Find<Collider>());
    isLocked = GetLockStatus();
    if (!IsDragged() || !drawerDragSounds) return;
    if (reverseMove) std::swap(minMaxMove.x, minMaxMove.y);
    if (!audioSource) {
        LogError(
            "[Drawer] You have activated the Audio Drag Sounds feature, you must attach an AudioSource component to "
            "the object.");
    }
}

void DynamicObject::ScheduleLateStart() {
    CallAfter(lateStartDelay, [this] { LateStart(); });
}

void DynamicObject::LateStart() {
    load = false;
    if (!useSR) return;
    // Set along with the rotation, so that the first use plays the closing clip instead of opening
    // the fixture again.
    isOpened = true;
    Object().SetLocalEulerAngles(startingRotation);
}

void DynamicObject::UpdateLocalization() {
    customText = Translate(customTextID, customText);
}

// Unlocking and opening take separate uses. A successful `TryUnlock` leaves `isLocked` set until
// the sound has ended, so this call still stops at the lock check below, and a later one toggles
// the fixture.
void DynamicObject::UseObject() {
    // `onceUnlock` covers the wait after the key has turned: a use in that time neither takes a
    // second key nor plays the locked sound.
    if (CanLockType() && isLocked && !onceUnlock) {
        if (!CheckHasKey()) PlaySound(LockedTry);
        TryUnlock();
    }
    // The knob is only rattled without a key; when the key has just turned, `hasKey` is already
    // true.
    if (dynamicType == Type_Dynamic::Door && isLocked && !hasKey && !isOpened && !IsAnimating()) Animate(knobAnim);

    const bool isLever = dynamicType == Type_Dynamic::Lever;
    if (IsDragged() || isLocked || Hold || !(isLever || CanLockType())) return;
    // A running clip is left to finish, and `isOpened` keeps matching the clip that was started
    // last.
    if (!IsAnimating()) Toggle();
    if (!isLever) return;
    Start(RunLeverEvent());
    // With `lockOnUp` the lever stays where it is, as later uses return at the `Hold` check.
    Hold = lockOnUp;
}

void DynamicObject::Toggle() {
    isOpened = !isOpened;
    Animate(isOpened ? useAnim : backUseAnim);
    // Opening plays its sound for every kind that gets here, but closing only for kinds that can
    // be locked.
    if (isOpened || CanLockType()) PlaySound(isOpened ? Open : Close);
    if (dynamicType == Type_Dynamic::Lever) Start(PlayLeverSound());
    if (isOpened) CheckTriggerEventAndRun();
}

// A `Script` key is just the flag, which `DynamicKey` can set. Other key types are looked up in
// the inventory, and the answer is no when there is none.
bool DynamicObject::CheckHasKey() const {
    return keyType == Type_Key::Script ? hasKey : inventory && inventory->CheckItemInventory(keyID);
}

void DynamicObject::TryUnlock() {
    const bool usesItem = keyType == Type_Key::Inventory;
    // Reported separately, because `CheckHasKey` would only answer no and hide the missing
    // inventory.
    if (usesItem && !inventory) return LogError("Inventory script is not set!");
    if (!CheckHasKey()) return;
    // The key is used up, so this must happen only after the check above has found it.
    if (usesItem) inventory->RemoveItem(keyID);
    TurnKey();
}

// Marks the key as used at once, but opens the lock only when the sound is over: a clip of 1.2 s
// delays it by 1.2 s, and no clip by `silentUnlockTime`. The trigger event does not wait.
void DynamicObject::TurnKey() {
    hasKey = onceUnlock = true;
    PlaySound(UnlockSound);
    CallAfter(UnlockSound ? UnlockSound->Length() : silentUnlockTime, [this] { isLocked = false; });
    CheckTriggerEventAndRun();
}

// Opens the lock without a key or a delay. On a fixture that is already unlocked it makes no
// sound.
void DynamicObject::UnlockDoor() {
    if (std::exchange(isLocked, false)) PlaySound(UnlockSound);
}

void DynamicObject::CheckJammed() {
    // A plank no longer counts once it is destroyed or has stopped being kinematic, which leaves
    // it to physics to fall.
    std::erase_if(Planks, [](Ref<Body> plank) { return !plank || !plank->IsKinematic(); });
    // The lock opens when the last plank is gone, and also when there were none to begin with.
    if (Planks.empty()) isLocked = false;
}

void DynamicObject::ParseUseType(int value) {
    // Relies on `Jammed` being the last use type, as a type added after it would be refused. On a
    // bad value such as -1 the old type stays.
    if (value < 0 || value > static_cast<int>(Type_Use::Jammed)) {
        return LogError("[DynamicObject] {} has no use type {}", Object().FullPath(), value);
    }
    useType = static_cast<Type_Use>(value);
}

void DynamicObject::CheckTriggerEventAndRun() const {
    if (const Ref<TriggerEvent> trigger = Find<TriggerEvent>()) trigger->RunTrigger();
}

// Does nothing for fixtures without a hinge. One with a hinge must also have a body, which is not
// checked.
void DynamicObject::SetHingeFree(bool free) const {
    if (!Joint) return;
    Joint->SetUseLimits(free);
    body->SetRotationFrozen(!free);
}

bool DynamicObject::IsAnimating() const {
    return m_Animation && m_Animation->IsPlaying();
}

void DynamicObject::Animate(const std::string& clip) const {
    if (m_Animation) m_Animation->Play(clip);
}

void DynamicObject::PlaySound(const Asset<AudioClip>& clip) const {
    PlayAt(clip, Position(), m_Volume);
}

void DynamicObject::OnContactEnter(const Contact& contact) {
    const Ref<Body> other = contact.other.AttachedBody();
    // Only loose bodies ride along; one with a hinge of its own is left where it is attached.
    if (dynamicType != Type_Dynamic::Drawer || !other || other->Find<Hinge>()) return;
    SceneObject& object = other->Object();
    // Skips what is already inside the drawer, and also whatever contains the drawer, since
    // parenting that to its own descendant would make a loop.
    if (object.IsWithin(Object()) || Object().IsWithin(object)) return;
    // Coming from the drawer next door, it belongs wherever that one took it from.
    const Ref<DynamicObject> neighbour = object.Parent() ? object.Parent()->Find<DynamicObject>() : nullptr;
    if (neighbour) neighbour->OnContactExit(contact.other);
    // The parent is read before it changes, as `OnContactExit` needs the old one to give the body
    // back.
    riders.push_back({object, object.Parent()});
    object.SetParent(Object());
}

// Goes through all riders, so any destroyed in the meantime are forgotten at the next contact that
// ends. `other` may belong to a child of the rider.
void DynamicObject::OnContactExit(Collider& other) {
    std::erase_if(riders, [&](const Rider& rider) {
        if (!rider.object) return true;
        const bool leaves = other.Object().IsWithin(*rider.object);
        // A rider that has been given another parent, for example by being carried attached to the
        // camera, is dropped from the list without being moved back.
        if (!leaves || rider.object->Parent() != Object()) return leaves;
        rider.object->SetParent(rider.oldParent);
        // An item that was picked up out of the drawer must be found where it went when it is dropped again.
        if (const Ref<InteractiveItem> item = rider.object->Find<InteractiveItem>()) item->KeepPath();
        return true;
    });
}
