#include <ctime>

#include <fmt/chrono.h>

#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory.h"
#include "game/inventory/objective_manager.h"
#include "game/items/item_switcher.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"
#include "game/save/prefs.h"
#include "game/save/save_game_handler.h"
#include "game/save/saveable.h"
#include "game/save/serialization_settings.h"
#include "game/storage/json_manager.h"

using Duskard::Prefs::Prefs;

Task<bool> SaveGameHandler::SaveNextSceneData(std::string scene) {
    const Outcome written = BeginSave(false);
    const RoutineHandle write = latestWrite;
    co_await write;
    if (*written) {
        Prefs::Game_LoadState(Duskard::Prefs::CarryOver);
        Prefs::Game_LevelName(scene);
    }
    co_return *written;
}

SaveGameHandler::Outcome SaveGameHandler::BeginSave(bool allData) {
    Outcome outcome = std::make_shared<bool>(false);
    Json document;
    if (const std::optional<std::string> lost = FindLostSaveable(); lost && !forceSaveLoad) {
        ReportFailedSave(fmt::format("the component of {} has been destroyed", *lost));
    } else if (!World::Get().Guard(*this, [&] { document = Collect(allData); })) {
        ReportFailedSave("a component could not give its state");
    } else {
        latestWrite = Start(SerializeSaveData(std::move(document), !allData, latestWrite, outcome));
    }
    return outcome;
}

Json SaveGameHandler::Collect(bool allData) const {
    Json document;
    if (allData) {
        document.Set("scene", Scenes::Get().ActiveName());
        document.Set("dateTime", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr))));
    }
    document.Set("playerData", CollectPlayer(allData));
    document.Set("itemSwitcherData", CollectHeldItems());
    document.Set("inventoryData", inventory->SaveState());
    document.Set("objectivesData", objectives->SaveState());
    if (!allData) return document;

    if (!constantSaveables.empty()) document.Set("saveablesData", InitializeSaveables(constantSaveables, false));
    Json spawned = InitializeRuntimeSaveables(runtimeSaveables);
    if (!spawned.Members().empty()) document.Set("runtime_saveablesData", std::move(spawned));
    return document;
}

Json SaveGameHandler::CollectPlayer(bool allData) const {
    Json block;
    if (allData) {
        block.Set("playerPosition", player->Position());
        block.Set("cameraRotation", player->FindInChildren<MouseLook>(Inactive::Include)->GetRotation());
        block.Set("characterState", player->Find<PlayerController>()->characterState);
    }
    block.Set("playerHealth", player->Find<HealthManager>()->Health);
    return block;
}

Json SaveGameHandler::CollectHeldItems() const {
    Json block =
        Json::Object({{"switcherActiveItem", switcher->currentItem}, {"switcherWeaponItem", switcher->weaponItem}});
    for (const Ref<SceneObject> item : switcher->ItemList) {
        Json scripts;
        item->ForEach<ISaveableArmsItem>([&scripts](ISaveableArmsItem& script) {
            scripts.Set(dynamic_cast<Component&>(script).GetType().name, script.OnSave());
        });
        if (!scripts.IsNull()) block.Set(HeldItemKey(*item), std::move(scripts));
    }
    return block;
}

Json SaveGameHandler::InitializeSaveables(std::span<const SaveableDataPair> pairs, bool runtime) {
    Json blocks = Json::Object();
    for (const SaveableDataPair& pair : pairs) {
        Json block = pair.Instance ? pair.Save() : Json{};
        if (block.IsNull()) continue;
        if (runtime) block = Json::Object({{"block_type", pair.BlockType}, {"block_data", block}});
        blocks.Set(pair.BlockKey, std::move(block));
    }
    return blocks;
}

Json SaveGameHandler::InitializeRuntimeSaveables(std::span<const RuntimeSaveable> entries) {
    Json spawned = Json::Object();
    for (const RuntimeSaveable& entry : entries) {
        const bool whole = std::ranges::count(entry.Data, Ref<Component>{}, &SaveableDataPair::Instance) == 0;
        if (whole && !entry.PrefabPath.empty()) spawned.Set(entry.PrefabPath, InitializeSaveables(entry.Data, true));
    }
    return spawned;
}

Routine SaveGameHandler::SerializeSaveData(Json document, bool betweenScenes, RoutineHandle earlierWrite,
                                           Outcome outcome) {
    co_await earlierWrite;
    const Path folder = betweenScenes ? CarryOverFolder() : SaveLoadSettings->GetSerializationPath();
    const std::string name = betweenScenes ? std::string(carryOverName) : NextSaveName(folder);

    jsonManager->ClearArray();
    Result<> written;
    // The document is this routine's own, so its blocks are moved rather than copied.
    for (const Json::Member& member : document.Members()) {
        if (written) written = jsonManager->Add(member.key, std::move(*document.Find(member.key)));
    }
    if (written) written = co_await jsonManager->SerializeJsonDataAsync(folder / name);
    if (!written) co_return ReportFailedSave(written.Reason());

    *outcome = true;
    if (betweenScenes) {
        carriedOver = true;
    } else {
        lastSave = name;
        Prefs::Game_SaveName(name);
        // One written in this scene is for the change of scene under way, and must reach the next level.
        if (!carriedOver) DeleteNextSceneData();
    }
    if (const Ref<Duskard_GameManager> gameManager = Find<Duskard_GameManager>()) gameManager->ShowSaveNotification();
}

void SaveGameHandler::ReportFailedSave(std::string_view reason) const {
    LogError("[SaveGameHandler] The game was not saved: {}", reason);
    Warn("The game could not be saved");
}
