/*
 * Takes the selected stack out of the inventory and puts it into the world, or makes a copy of its
 * object to examine. A drop first looks for the object that the stack was picked up from and
 * reuses it if it can; otherwise it spawns a pickup through the save handler, either the item's
 * own object or a sack for several units. The pickup then gets the stack's data and a push away
 * from the camera. The stack leaves its slot as the last step, after a pickup exists.
 */
#include "engine/localization/localization.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/core/game_manager.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/items/item_switcher.h"
#include "game/player/player_functions.h"
#include "game/save/save_game_handler.h"

namespace {

constexpr float newtonsPerDropStrength = 10;

void ApplyPicture(const SceneObject& object, const CustomItemData& data) {
    const Asset<Texture> picture = data.LoadPicture();
    const Ref<MeshView> view = object.FindInChildren<MeshView>();
    // Without a picture or a mesh to show it on, the object keeps the look of its template.
    if (picture && view) view->OwnMaterial().SetTexture("_MainTex", picture);
}

/// The hidden object that the stack was picked up from, if that is in this scene. Paths need not be unique, so the
/// one found may be another item, or one that still lies in the world.
Ref<InteractiveItem> FindOrigin(const InventoryItemData& stack) {
    const std::optional<std::string> path = stack.customData.Get(CustomItemData::objectPathKey);
    // A path says nothing about the scene it belongs to, so the same path in another scene could
    // name a different object. The stored scene has to be the active one.
    if (!path || stack.customData.Get(CustomItemData::objectSceneKey) != Scenes::Get().ActiveName()) return {};
    const Ref<SceneObject> object = FindObject(*path);
    if (!object || !object->IsActive()) return {};
    const Ref<InteractiveItem> pickup = object->Find<InteractiveItem>();
    const Ref<MeshView> view = object->Find<MeshView>();
    // The matching ID rules out another kind of item at that path, and the disabled mesh rules out
    // one that still lies in the world.
    return pickup && pickup->inventoryID == stack.item.ID && view && !view->IsEnabled() ? pickup : nullptr;
}

bool IsPartOfScene(const SceneObject& object) {
    return SaveGameHandler::Instance()->GetSaveableType(object) == SaveGameHandler::SaveableType::Constant;
}

Ref<InteractiveItem> SpawnPickup(const Asset<Template>& original, const Item& item, const SceneObject& place) {
    if (!original) {
        LogError("[Inventory Drop] {} has no object to drop!", item.Title);
        return {};
    }
    SaveGameHandler& saves = *SaveGameHandler::Instance();
    SceneObject& object =
        saves.InstantiateSaveable(original, place.Position(), place.EulerAngles(), "ISAVE_" + original->root.name);
    const Ref<InteractiveItem> pickup = object.Find<InteractiveItem>();
    if (!pickup) {
        LogError("[Inventory Drop] {} does not have InteractiveItem script!", object.name);
        // The object was created through the save handler, so it is taken back through it as well
        // instead of just being destroyed.
        saves.RemoveSaveableObject(object, /*destroy=*/true, /*forceDestroy=*/true);
    }
    return pickup;
}

Ref<InteractiveItem> DropSingle(const InventoryItemData& stack, Ref<InteractiveItem> origin, const SceneObject& place) {
    if (origin) {
        origin->Object().SetPosition(place.Position());
        origin->Object().SetRotation(place.Rotation());
    }
    // Reusing the origin keeps one object for one item; a spawn beside it would leave the hidden
    // one behind.
    const Ref<InteractiveItem> pickup = origin ? origin : SpawnPickup(stack.item.dropObject, stack.item, place);
    if (pickup) ApplyPicture(pickup->Object(), stack.customData);
    return pickup;
}

Ref<InteractiveItem> DropSack(const InventoryItemData& stack, const SceneObject& place) {
    const Ref<InteractiveItem> sack = SpawnPickup(stack.item.packDropObject, stack.item, place);
    if (!sack) return {};
    const std::string label = ReplaceAll(Translate("SackOf", "Sack of {0}"), "{0}", stack.item.Title);
    // Texts set on the sack's template win, and the label fills in for empty ones. An item titled
    // Nails gives "Sack of Nails" if there is no translation.
    if (sack->examineName.empty()) sack->examineName = label;
    if (sack->messageType != InteractiveItem::MessageType::None && sack->itemMessage.empty()) sack->itemMessage = label;
    // Type and ID are overwritten whatever the template says, so that picking up the sack yields
    // the dropped item.
    sack->ItemType = InteractiveItem::Type::InventoryItem;
    sack->inventoryID = stack.item.ID;
    return sack;
}

}  // namespace

void Inventory::DropItemGround() {
    const Ref<InventoryItemData> stack = GetSlotItemData(selectedSlotID);
    if (!stack) return;
    const SceneObject& place = *scriptManager->GetScript<PlayerFunctions>()->inventoryDropPos;
    Ref<InteractiveItem> origin = FindOrigin(*stack);
    // A spawned object left the saved game when it was picked up, so the item would be lost with it.
    if (origin && !IsPartOfScene(origin->Object())) std::exchange(origin, nullptr)->Object().Destroy();
    // Five units of an ordinary item go into a sack and one unit drops as itself. A weapon drops
    // as itself whatever its amount, which pickupAmount then carries.
    const bool single = stack->itemAmount < 2 || stack->item.itemType == ItemType::Weapon;
    const Ref<InteractiveItem> pickup = single ? DropSingle(*stack, origin, place) : DropSack(*stack, place);
    // The slot has not been touched yet, so a failed spawn leaves the stack in the inventory.
    if (!pickup) return;

    if (stack->item.IsHoldable() && IsInHands(stack->item)) itemSwitcher->DisableItems();
    pickup->EnableObject();
    // A spawned pickup has no place in the scene to return to and is destroyed when taken. A
    // reused origin keeps its own setting.
    if (pickup != origin) pickup->disableType = InteractiveItem::DisableType::Destroy;
    pickup->customData = stack->customData;
    pickup->pickupAmount = stack->itemAmount;
    Toss(pickup->Object());
    // Has to come last, because the lines above still read the stack that this removes.
    RemoveSelectedItem(/*all=*/true);
}

void Inventory::Toss(SceneObject& dropped) const {
    SceneObject& camera = scriptManager->MainCamera->Object();
    const Ref<Collider> collider = dropped.Find<Collider>();
    const Ref<Collider> player = camera.Root().Find<Collider>();
    // The item starts close to the player and could otherwise collide with them as it is thrown.
    if (collider && player) collider->Ignore(*player);

    const Ref<Body> body = dropped.Find<Body>();
    // Such an item stays where it was placed, and the drop still goes through.
    if (!body) return LogError("[Inventory Drop] {} does not have Rigidbody!", dropped.name);
    body->AddForce(camera.Forward() * (static_cast<float>(itemDropStrength) * newtonsPerDropStrength));
}

void Inventory::ExamineItem() {
    const Ref<InventoryItemData> stack = GetSlotItemData(selectedSlotID);
    if (!stack || !stack->item.dropObject) return;
    // The panel stays until there is something to examine, since only putting that away gives the player control back.
    SceneObject& copy = Instantiate(stack->item.dropObject);
    if (!copy.Find<InteractiveItem>()) return copy.Destroy();

    gameManager->TabButtonPanel->SetActive(false);
    gameManager->ShowCursor(false);
    gameManager->ShowConsoleCursor(false);
    ApplyPicture(copy, stack->customData);
    scriptManager->Find<ExamineManager>()->ExamineObject(copy, stack->item.inspectRotation);
}
