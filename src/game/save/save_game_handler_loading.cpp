/*
 * Puts saved state back into a level as it opens. BeginLoad chooses by the stored load state
 * between a full save, the carry-over file and no load at all; LoadSave and LoadCarryOver then run
 * as routines, read their file through ReadDocument and hand the document to LoadSerializedData,
 * which spreads it over the player, the held items, the inventory, the objectives and, for a full
 * save, the saveable blocks. The keys read here must match those that the collecting methods
 * write.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/core/tools.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/objective_manager.h"
#include "game/items/item_switcher.h"
#include "game/menu/passing_time.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"
#include "game/save/prefs.h"
#include "game/save/save_game_handler.h"
#include "game/save/saveable.h"
#include "game/save/saved_block.h"
#include "game/save/serialization_settings.h"
#include "game/storage/json_manager.h"

using Duskard::Prefs::Prefs;

void SaveGameHandler::BeginLoad() {
    // At this point only the scene's own blocks are listed. Unless forceSaveLoad is set, a lost
    // one ends the method before the load state is looked at.
    if (FindLostSaveable()) {
        if (!forceSaveLoad) {
            return LogError(
                "[SaveGameHandler] Some of Saveable Instances are missing or it's destroyed. Please select Setup "
                "SaveGame again from the Tools menu! Loading will be prevented!");
        }
        LogError(
            "[SaveGameHandler] Some of Saveable Instances are missing or it's destroyed. Saved Data will be loaded "
            "anyway.");
    }
    if (!LoadSaves || !Prefs::Exist(Prefs::loadStateKey)) return;

    const int state = Prefs::Game_LoadState();
    // A new game must not pick up what an earlier one left for its next level, so the carry-over
    // file goes.
    if (state == Duskard::Prefs::NewGame) return DeleteNextSceneData();
    if (!Prefs::Exist(Prefs::saveNameKey)) return;
    // The handle is kept because IsRestoring reports on it and KeepRoomForSaves waits for it.
    if (state == Duskard::Prefs::LoadSave) restore = Start(LoadSave(Prefs::Game_SaveName()));
    if (state == Duskard::Prefs::CarryOver && crossSceneSaving) restore = Start(LoadCarryOver());
}

// The name is taken by value, since the routine can go on after the caller's temporary string is
// gone.
Routine SaveGameHandler::LoadSave(std::string name) {
    const std::string folder = SaveLoadSettings->GetSerializationPath();
    if (!SaveExists(folder, name)) {
        LogInfo("<color=yellow>[SaveGameHandler]</color> Could not find load file: {}", name);
        Prefs::Game_LoadState(Duskard::Prefs::NewGame);
        co_return;
    }
    const std::optional<Json> save = co_await ReadDocument(folder, name);
    if (!save) co_return;
    lastSave = name;
    // Positions and block keys belong to one level, so a save from another is read but not
    // applied.
    if ((*save)["scene"] != Scenes::Get().ActiveName()) co_return;
    LoadSerializedData(SavedBlock(*save, name), true);
    co_await NextFrame{};  // The inventory and the objectives take until then.
}

Routine SaveGameHandler::LoadCarryOver() {
    const std::string name(carryOverName);
    jsonManager->ClearArray();
    Prefs::Game_SaveName(name);
    if (!SaveExists(CarryOverFolder(), name)) co_return;
    const std::optional<Json> save = co_await ReadDocument(CarryOverFolder(), name);
    if (!save) co_return;
    LoadSerializedData(SavedBlock(*save, name), false);
    if (const Ref<PassingTime> time = Find<PassingTime>()) time->TakeCarriedOver();
    // Deleted only after it has been applied, so the state is taken over once; a file that could
    // not be read stays.
    DeleteNextSceneData();
    co_await NextFrame{};
}

Task<std::optional<Json>> SaveGameHandler::ReadDocument(std::string folder, std::string name) {
    const Result<> read = co_await jsonManager->DeserializeDataAsync(folder, name);
    Result<Json> document = read ? jsonManager->Json() : Failure{read.Reason()};
    if (document) co_return std::move(*document);
    LogError("[SaveGameHandler] Cannot load {}: {}", name, document.Reason());
    Warn("The saved game could not be read");
    co_return std::nullopt;
}

void SaveGameHandler::LoadSerializedData(const SavedBlock& save, bool loadWhole) {
    // One part that trips over what it finds must not cost the rest.
    const auto attempt = [this](const auto& step) { World::Get().Guard(*this, step); };
    attempt([&] { RestorePlayer(save["playerData"], loadWhole); });
    attempt([&] { RestoreHeldItems(save["itemSwitcherData"]); });
    attempt([&] { inventory->RestoreState(save["inventoryData"], loadWhole); });
    attempt([&] { objectives->RestoreState(save["objectivesData"]); });
    // A carry-over file ends here: Collect writes saveablesData and runtime_saveablesData only for
    // a full save.
    if (!loadWhole) return;

    const SavedBlock blocks = save["saveablesData"];
    for (const SaveableDataPair& pair : constantSaveables) {
        attempt([&] { pair.Restore(blocks); });
    }
    const SavedBlock spawned = save["runtime_saveablesData"];
    for (const Json::Member& entry : spawned.Members()) attempt([&] { RestoreSpawnedObject(spawned, entry); });
}

void SaveGameHandler::RestorePlayer(const SavedBlock& block, bool loadWhole) const {
    if (loadWhole) {
        if (const auto position = block.GetPosition("playerPosition")) {
            player->SetPosition(*position);
            // The save has no rotation of the body, only the look in cameraRotation, so the body's
            // own is reset.
            player->SetRotation({});
        }
        if (const auto look = block.Get<Vec2>("cameraRotation"))
            player->FindInChildren<MouseLook>(Inactive::Include)->SetRotation(*look);
        if (const auto stance = block.Get<PlayerController::CharacterState>("characterState")) {
            player->Find<PlayerController>()->SetPlayerState(static_cast<int>(*stance));
        }
    }
    block.ReadInRange("playerHealth", player->Find<HealthManager>()->Health, 0, infinity);
}

void SaveGameHandler::RestoreHeldItems(const SavedBlock& block) const {
    const int lastItem = static_cast<int>(switcher->ItemList.size()) - 1;
    block.ReadInRange("switcherWeaponItem", switcher->weaponItem, ItemSwitcher::none, lastItem);
    for (const Ref<SceneObject> item : switcher->ItemList) {
        const SavedBlock scripts = block[HeldItemKey(*item)];
        item->ForEach<ISaveableArmsItem>([&scripts](ISaveableArmsItem& script) {
            const std::string_view key = dynamic_cast<Component&>(script).GetType().name;
            // An item whose scripts saved nothing has no block, since CollectHeldItems erases it,
            // so each script's key is tested before loading.
            if (scripts.Has(key)) script.OnLoad(scripts[key]);
        });
    }
    // Without a usable index this becomes none and nothing is activated. It comes last, so that
    // the scripts have their state before their item is activated.
    const int held = block.GetInRange("switcherActiveItem", ItemSwitcher::none, lastItem).value_or(ItemSwitcher::none);
    if (held != ItemSwitcher::none) switcher->ActivateItem(held);
}

void SaveGameHandler::RestoreSpawnedObject(const SavedBlock& spawned, const Json::Member& entry) {
    const std::string& key = entry.key;
    const SavedBlock blocks = spawned[entry];
    if (blocks.Members().empty()) return;
    const Result<std::string> identity = Tools::DecodeBase64Short(key);
    if (!identity) return spawned.Reject(key, identity.Reason());

    // "Crate?3" gives "Crate"; a text without a question mark is taken whole, as find then returns
    // npos.
    const std::string templateName = identity->substr(0, identity->find('?'));
    LogInfo("{}", templateName);
    const Asset<Template> prefab = SaveLoadSettings->GetRuntimeSaveablePrefabByName(templateName);
    if (!prefab) return LogError("[Runtime Saveable Load] Cannot instantiate null object.");

    // The copy gets a new key from the present count, not the one in the file: saved as "Crate?0"
    // and "Crate?2", two objects come back as "Crate?0" and "Crate?1".
    const SceneObject& object = InstantiateSaveable(prefab, {}, {});
    // Like the scene's own components, these are loaded after they have started, and keep what the save says.
    World::Get().RunStartHooks();
    for (const Json::Member& block : blocks.Members()) {
        // The component's type name is what stands before the first underscore: "Door_1" gives
        // "Door".
        RestoreSpawnedBlock(object, std::string_view(block.key).substr(0, block.key.find('_')), blocks[block]);
    }
    if (const Ref<InteractiveItem> item = object.Find<InteractiveItem>())
        item->disableType = InteractiveItem::DisableType::Destroy;
}

void SaveGameHandler::RestoreSpawnedBlock(const SceneObject& object, std::string_view typeName,
                                          const SavedBlock& block) {
    const auto blockType = block.Get<SaveableDataPair::DataBlockType>("block_type");
    const SavedBlock data = block["block_data"];
    if (!blockType || data.Members().empty()) return;
    for (const SaveableDataPair& pair : SaveableDataPair::Collect(object)) {
        if (pair.BlockType == blockType && pair.Instance->GetType().name == typeName) return pair.Load(data);
    }
    // Only an Attribute block without a match is logged; other kinds are dropped silently.
    if (blockType == SaveableDataPair::DataBlockType::Attribute) LogError("{} was not found!", typeName);
}
