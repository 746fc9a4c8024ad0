/*
 * Holds what a world item knows about itself, reacts when it is used, and saves and restores it.
 * InteractManager copies customData into the inventory before it sends "UseObject", so the path
 * and scene in it have to be right by then; the physics step keeps the path current. NotePath
 * writes objectParentPath and the path in customData together and also corrects stacks that hold
 * the old path. DisableObject and EnableObject both go through SetPresent, which hides an item
 * without deactivating its own object.
 */
#include "game/interaction/interactive_item.h"

#include "engine/audio/sound_source.h"
#include "engine/localization/localization.h"
#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/scenes.h"
#include "game/core/script_manager.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/interaction/trigger_event.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/item_event.h"
#include "game/inventory/trigger_objective.h"
#include "game/save/save_game_handler.h"
#include "game/save/saved_block.h"

namespace {

/// Whether an object's path is still this text, found out without building it.
bool HasPath(const SceneObject& object, std::string_view path) {
    // Strips one name per level from the end. For "Room/Drawer/Key" the object Key leaves
    // "Room/Drawer/", the slash is dropped, and the parent is tested against "Room/Drawer".
    if (!path.ends_with(object.name)) return false;
    path.remove_suffix(object.name.size());
    // At the root nothing may be left over, or the text names a deeper path than the object has.
    if (!object.Parent()) return path.empty();
    // The slash is required so that a name matching only the tail fails: Key against "Room/OldKey"
    // leaves "Room/Old", which does not end in one.
    return path.ends_with('/') && HasPath(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

void InteractiveItem::Describe(engine::Type<InteractiveItem>& type) {
    type.Field("ItemType", &InteractiveItem::ItemType);
    type.Field("examineType", &InteractiveItem::examineType);
    type.Field("examineRotate", &InteractiveItem::examineRotate);
    type.Field("messageType", &InteractiveItem::messageType);
    type.Field("disableType", &InteractiveItem::disableType);
    type.Field("inventoryID", &InteractiveItem::inventoryID);
    type.Field("weaponID", &InteractiveItem::weaponID);
    type.Field("pickupAmount", &InteractiveItem::pickupAmount);
    type.Field("backpackExpandAmount", &InteractiveItem::backpackExpandAmount);
    type.Field("pickupSwitch", &InteractiveItem::pickupSwitch);
    type.Field("autoShortcut", &InteractiveItem::autoShortcut);
    type.Field("itemHashtables", &InteractiveItem::itemHashtables);
    type.Field("pickupSound", &InteractiveItem::pickupSound);
    type.Field("pickupVolume", &InteractiveItem::pickupVolume);
    type.Field("examineName", &InteractiveItem::examineName);
    type.Field("itemMessage", &InteractiveItem::itemMessage);
    type.Field("showItemName", &InteractiveItem::showItemName);
    type.Field("messageShowTime", &InteractiveItem::messageShowTime);
    type.Field("MessageTips", &InteractiveItem::MessageTips);
    type.Field("floatingIconEnabled", &InteractiveItem::floatingIconEnabled);
    type.Field("paperMessage", &InteractiveItem::paperMessage);
    type.Field("paperMessageSize", &InteractiveItem::paperMessageSize);
    type.Field("examineDistance", &InteractiveItem::examineDistance);
    type.Field("examineCollect", &InteractiveItem::examineCollect);
    type.Field("enableCursor", &InteractiveItem::enableCursor);
    type.Field("faceToCamera", &InteractiveItem::faceToCamera);
    type.Field("faceRotation", &InteractiveItem::faceRotation);
    type.Field("moveCameraInsteadObject", &InteractiveItem::moveCameraInsteadObject);
    type.Field("runCollidersInExamine", &InteractiveItem::runCollidersInExamine);
    type.Field("CollidersParent", &InteractiveItem::CollidersParent);
    type.Field("CollidersDisable", &InteractiveItem::CollidersDisable);
    type.Field("CollidersEnable", &InteractiveItem::CollidersEnable);
    type.Field("boxColliders", &InteractiveItem::boxColliders);
    type.Field("examineSound", &InteractiveItem::examineSound);
    type.Field("examineVolume", &InteractiveItem::examineVolume);
    type.State("isExamined", &InteractiveItem::isExamined);
    type.State("customData", &InteractiveItem::customData);
    type.State("lastFloorPosition", &InteractiveItem::lastFloorPosition);
    type.State("objectParentPath", &InteractiveItem::objectParentPath);
    type.Operation("UseObject", &InteractiveItem::UseObject);
    type.Operation("DisableObject", &InteractiveItem::DisableObject);
    type.Operation("EnableObject", &InteractiveItem::EnableObject);
    type.Operation("ShowHideColliders", &InteractiveItem::ShowHideColliders);
    type.Operation("UpdateLocalization", &InteractiveItem::UpdateLocalization);
    type.Operation("DelayBeforeTranslation", &InteractiveItem::DelayBeforeTranslation);
    type.Operation("CreateCustomData", &InteractiveItem::CreateCustomData);
}

void InteractiveItem::OnCreate() {
    CreateCustomData(itemHashtables);
    // The starting place serves as the floor position until the item touches something.
    lastFloorPosition = Position();
}

void InteractiveItem::OnStart() {
    if (inventoryID != 0) {
        Localization::Get().changed.Subscribe(*this, &InteractiveItem::UpdateLocalization);
        UpdateLocalization();
    }
    TakeDatabaseTitle();
    audioSource = ScriptManager::Instance()->SoundEffects;
    if (!runCollidersInExamine || !CollidersParent) return;
    // A child without a box adds a null entry, which ShowHideColliders skips.
    for (const SceneObject* child : CollidersParent->Children())
        parentBoxColliders.emplace_back(child->Find<BoxShape>());
}

void InteractiveItem::OnPhysicsStep() {
    KeepPath();
}

void InteractiveItem::KeepPath() {
    // Runs every physics step, so the path is compared in place and a new string is built only
    // after a parent or a name has changed.
    if (GoesInInventory() && !HasPath(Object(), objectParentPath)) NotePath();
}

void InteractiveItem::CreateCustomData(const std::vector<ItemHashtable>& pairs) {
    // Starts from empty, so calling this again drops earlier data. If two pairs share a key, the
    // later one wins.
    customData = {};
    for (const ItemHashtable& pair : pairs) customData.dataDictionary[pair.Key] = pair.Value;
    if (!GoesInInventory()) return;
    // Path and scene are written after the authored pairs and so replace any pair with the same
    // key. Items that do not go in the inventory carry neither.
    NotePath();
    customData.dataDictionary[CustomItemData::objectSceneKey] = Scenes::Get().ActiveName();
}

void InteractiveItem::NotePath() {
    // The old path is kept because it is what identifies the stack to be corrected below.
    const std::string before = std::exchange(objectParentPath, Object().FullPath());
    customData.dataDictionary[CustomItemData::objectPathKey] = objectParentPath;
    // Once picked up it may still change parent, as when its drawer hands it back to the room; the stack that it went
    // into must find it there when it is dropped.
    const Ref<Inventory> inventory = Inventory::Instance();
    const Ref<MeshView> view = Find<MeshView>();
    // An empty old path means this is the first note, so no stack can hold it. An enabled mesh
    // means the item is still lying in the world; a disabled one is how SetPresent leaves it after
    // a pickup.
    if (before.empty() || !inventory || !view || view->IsEnabled()) return;
    for (const Ref<InventoryItemData>& stack : inventory->ItemsCache) {
        auto& data = stack->customData;
        // Both path and scene have to match, since another scene may contain an object with the
        // same path.
        if (data.Get(CustomItemData::objectPathKey) == before &&
            data.Get(CustomItemData::objectSceneKey) == Scenes::Get().ActiveName())
            data.dataDictionary[CustomItemData::objectPathKey] = objectParentPath;
    }
}

void InteractiveItem::UpdateLocalization() {
    // The present text is passed along with the id as what to show if there is no phrase.
    for (MessageTip& tip : MessageTips) tip.KeyMessage = Translate(tip.KeyMessageID, tip.KeyMessage);
    TakeDatabaseTitle();
}

void InteractiveItem::DelayBeforeTranslation() {
    CallAfter(1, [this] { TakeDatabaseTitle(); });
}

void InteractiveItem::TakeDatabaseTitle() {
    const Ref<Inventory> inventory = Inventory::Instance();
    // Without an inventory, or with an id that it does not know, the authored name and message
    // stay.
    if (const std::optional<Item> item = inventory ? inventory->GetItem(inventoryID) : std::nullopt) {
        examineName = itemMessage = item->Title;
    }
}

void InteractiveItem::OnContactEnter(const Contact& contact) {
    // Touching the player does not count, so being pushed or walked into does not move the
    // remembered position.
    if (contact.other.Object().tag != "Player") lastFloorPosition = Position();
}

void InteractiveItem::UseObject() {
    if (ItemType == Type::OnlyExamine) return;
    if (pickupSound && audioSource) {
        // The source is the shared one from ScriptManager, not one on this object, so the sound
        // can outlast the object being switched off or destroyed below.
        audioSource->clip = pickupSound;
        audioSource->volume = pickupVolume;
        audioSource->Play();
    }
    // Has to run before the switch, which may deactivate or destroy the object that these
    // components sit on.
    RunPickupEvents();
    if (const Ref<SaveGameHandler> saves = SaveGameHandler::Instance()) saves->RemoveSaveableObject(Object(), false);

    switch (disableType) {
        // The argument is the wanted presence: false hides the item.
        case DisableType::DisableRenderer: return DisableObject(false);
        case DisableType::DisableObject: return Object().SetActive(false);
        case DisableType::Destroy: return FloatingIconManager::Instance()->DestroySafely(Object(), true);
        case DisableType::None: return;
    }
}

void InteractiveItem::RunPickupEvents() const {
    if (const Ref<ItemEvent> event = Find<ItemEvent>()) event->DoEvent();
    const Ref<TriggerObjective> objective = Find<TriggerObjective>();
    // An item that was dropped has been counted already.
    if (objective && !(objective->isTriggered && GoesInInventory())) objective->OnTrigger();
    if (const Ref<TriggerEvent> trigger = Find<TriggerEvent>()) trigger->RunTrigger();
}

void InteractiveItem::DisableObject(bool state) {
    // Passing true does nothing here; showing the item again is left to EnableObject.
    if (!state) SetPresent(false);
}

void InteractiveItem::EnableObject() {
    SetPresent(true);
}

void InteractiveItem::SetPresent(bool present) const {
    if (const Ref<Body> body = Find<Body>()) {
        // A hidden item also loses its collider, so without this it would fall through the floor
        // while it waits to be dropped.
        body->SetUseGravity(present);
        body->SetKinematic(!present);
    }
    if (const Ref<Collider> collider = Find<Collider>()) collider->SetEnabled(present);
    if (const Ref<MeshView> view = Find<MeshView>()) view->SetEnabled(present);
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = *Object().Child(i);
        // Inactive children are included because hiding switches them off; otherwise showing the
        // item again would not find their meshes.
        const Ref<MeshView> view = child.FindInChildren<MeshView>(Inactive::Include);
        if (view) view->SetEnabled(present);
        // Hiding switches every child off. Showing brings back those with a mesh, and the rest
        // only for an InventoryItem: a bare light under an item of another type stays off, while
        // under an InventoryItem it returns.
        if (!present || view || ItemType == Type::InventoryItem) child.SetActive(present);
    }
}

void InteractiveItem::ShowHideColliders() {
    for (const auto* colliders : {&parentBoxColliders, &boxColliders}) {
        for (const Ref<Collider> collider : *colliders) {
            // Each collider is flipped from its own state, so a second call restores the first.
            // One that stood in both lists would be flipped twice and end unchanged.
            if (collider) collider->SetEnabled(!collider->IsEnabled());
        }
    }
}

void InteractiveItem::OnSave(Json& block) {
    const Ref<MeshView> view = Object().FindInChildren<MeshView>(Inactive::Include);
    // With no mesh on the object or below it, an empty block is stored, without the keys that
    // OnLoad looks for.
    if (!view) {
        block = Json();
        return;
    }
    // Presence is read from whatever disableType changes: the active flag for DisableObject, the
    // mesh for DisableRenderer. For Destroy and None it is always true.
    const bool present = disableType == DisableType::DisableObject
                             ? Object().IsActiveSelf()
                             : disableType != DisableType::DisableRenderer || view->IsEnabled();
    block.Set("position", Position());
    block.Set("rotation", Object().EulerAngles());
    block.Set("inv_id", inventoryID);
    block.Set("inv_amount", pickupAmount);
    block.Set("weapon_id", weaponID);
    block.Set("examined", isExamined);
    WriteJson(customData, block.Set("customData", Json()));
    block.Set("stateDisable", present);
}

void InteractiveItem::OnLoad(const SavedBlock& block) {
    constexpr int none = -1;
    constexpr int most = std::numeric_limits<int>::max();
    // The floor position moves along, or it would still be the one from before loading.
    if (const auto position = block.GetPosition("position")) Object().SetPosition(lastFloorPosition = *position);
    if (const auto rotation = block.Get<Vec3>("rotation")) Object().SetEulerAngles(*rotation);
    // With 10 items in the database the last id is 9, so ids from -1 to 9 are accepted.
    const int lastItem = static_cast<int>(Inventory::Instance()->AllItems.size()) - 1;
    // The name and message follow the id, so they are fetched again once one has been read.
    if (block.ReadInRange("inv_id", inventoryID, none, lastItem)) TakeDatabaseTitle();
    block.ReadInRange("inv_amount", pickupAmount, 0, most);
    block.ReadInRange("weapon_id", weaponID, none, most);
    block.Read("examined", isExamined);
    block.Read("customData", customData);

    // Mirrors the choice made in OnSave. For DisableRenderer a stored true leaves the item as it
    // stands, because DisableObject acts only on false.
    if (const auto present = block.Get<bool>("stateDisable")) {
        if (disableType == DisableType::DisableObject) Object().SetActive(*present);
        if (disableType == DisableType::DisableRenderer) DisableObject(*present);
    }
}
