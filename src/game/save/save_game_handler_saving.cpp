#include <ctime>

#include <fmt/chrono.h>

#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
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
#include "game/save/serialization_settings.h"
#include "game/storage/json_manager.h"

using Duskard::Prefs::Prefs;

Task<bool> SaveGameHandler::SaveNextSceneData(std::string scene) {
    const Outcome written = BeginSave(false);
    const RoutineHandle write = latestWrite;
    co_await write;
    if (*written) {
        if (const Ref<PassingTime> time = Find<PassingTime>()) time->CarryOver();
        Prefs::Game_LoadState(Duskard::Prefs::CarryOver);
        Prefs::Game_LevelName(scene);
    }
    co_return *written;
}

SaveGameHandler::Outcome SaveGameHandler::BeginSave(bool allData) {
    // From kept blocks, since saving should take no memory.
    Outcome outcome = std::allocate_shared<bool>(Recycled<bool>{}, false);
    Json document = std::move(keptDocument);
    if (!World::Get().Guard(*this, [&] { Collect(allData, document); })) {
        ReportFailedSave("a component could not give its state");
    } else {
        latestWrite = Start(SerializeSaveData(std::move(document), !allData, latestWrite, outcome));
    }
    return outcome;
}

/// A save collected, handed to the storage and printed once, after every component has started and any restore is
/// over, and kept for its room alone, with room to grow: so the first save, too, writes over texts and documents of
/// its shape.
Routine SaveGameHandler::KeepRoomForSaves() {
    co_await NextFrame();
    co_await restore;
    // After the first physics step as well, in which triggers that the level starts in are met and things settle
    // where they are kept, which changes what is saved.
    co_await NextPhysicsStep();
    co_await NextFrame();
    if (latestWrite.IsRunning() || !keptDocument.IsNull()) co_return;
    Json document;
    if (!World::Get().Guard(*this, [&] { Collect(true, document); }) || !Stage(document)) co_return;
    // What is saved grows as the level is played: objectives are given, things change places.
    document.KeepRoomToGrow();
    savePath.assign(SaveFolder().native());
    KeepRoomToDouble(savePath);
    jsonManager->KeepRoomToWrite(savePath);
    keptDocument = std::move(document);
}

Result<> SaveGameHandler::Stage(const Json& document) {
    jsonManager->ClearArray();
    Result<> staged;
    for (const Json::Member& member : document.Members()) {
        if (staged) staged = jsonManager->Add(member.key, member.value);
    }
    return staged;
}

void SaveGameHandler::Collect(bool allData, Json& document) const {
    document = Json::Object();
    if (allData) {
        document.Set("scene", Scenes::Get().ActiveName());
        char dateTime[std::size("YYYY-MM-DD HH:MM:SS")];
        const std::tm now = fmt::localtime(std::time(nullptr));
        document.Set("dateTime", std::string_view(dateTime, std::strftime(dateTime, sizeof dateTime, "%F %T", &now)));
    }
    CollectPlayer(allData, document.Set("playerData", Json::Object()));
    CollectHeldItems(document.Set("itemSwitcherData", Json::Object()));
    inventory->SaveState(document.Set("inventoryData", Json()));
    objectives->SaveState(document.Set("objectivesData", Json()));
    if (!allData) return;

    if (!constantSaveables.empty()) {
        InitializeSaveables(constantSaveables, false, document.Set("saveablesData", Json::Object()));
    }
    Json& spawned = document.Set("runtime_saveablesData", Json::Object());
    InitializeRuntimeSaveables(runtimeSaveables, spawned);
    if (spawned.Members().empty()) document.Erase("runtime_saveablesData");
}

void SaveGameHandler::CollectPlayer(bool allData, Json& block) const {
    if (allData) {
        block.Set("playerPosition", player->Position());
        block.Set("cameraRotation", player->FindInChildren<MouseLook>(Inactive::Include)->GetRotation());
        block.Set("characterState", player->Find<PlayerController>()->characterState);
    }
    block.Set("playerHealth", player->Find<HealthManager>()->Health);
}

void SaveGameHandler::CollectHeldItems(Json& block) const {
    block.Set("switcherActiveItem", switcher->SavedItem());
    block.Set("switcherWeaponItem", switcher->weaponItem);
    for (const Ref<SceneObject> item : switcher->ItemList) {
        const std::string& key = KeptHeldItemKey(*item);
        Json& scripts = block.Set(key, Json());
        item->ForEach<ISaveableArmsItem>([&scripts](ISaveableArmsItem& script) {
            script.OnSave(scripts.Set(dynamic_cast<Component&>(script).GetType().name, Json::Object()));
        });
        if (scripts.IsNull()) block.Erase(key);
    }
}

void SaveGameHandler::InitializeSaveables(std::span<const SaveableDataPair> pairs, bool runtime, Json& blocks) {
    for (const SaveableDataPair& pair : pairs) {
        Json& entry = blocks.Set(pair.BlockKey, Json::Object());
        if (runtime) entry.Set("block_type", pair.BlockType);
        Json& block = runtime ? entry.Set("block_data", Json()) : entry;
        pair.Save(block);
        if (block.IsNull()) blocks.Erase(pair.BlockKey);
    }
}

void SaveGameHandler::InitializeRuntimeSaveables(std::span<const RuntimeSaveable> entries, Json& spawned) {
    for (const RuntimeSaveable& entry : entries) {
        // One of which anything is gone is simply not spawned again.
        const bool whole = std::ranges::count(entry.Data, Ref<Component>{}, &SaveableDataPair::Instance) == 0;
        if (whole && !entry.PrefabPath.empty()) {
            InitializeSaveables(entry.Data, true, spawned.Set(entry.PrefabPath, Json::Object()));
        }
    }
}

Routine SaveGameHandler::SerializeSaveData(Json document, bool betweenScenes, RoutineHandle earlierWrite,
                                           Outcome outcome) {
    co_await earlierWrite;
    const Path& folder = betweenScenes ? carryOverFolder : SaveFolder();
    const std::string name = betweenScenes ? std::string(carryOverName) : NextSaveName(folder);

    Result<> written = Stage(document);
    // The storage has its own copy, written over its last one; this one's room is for the next save to write over.
    keptDocument = std::move(document);
    savePath.assign(folder.native());
    if (!savePath.empty() && savePath.back() != '/') savePath += '/';
    savePath += name;
    if (written) written = co_await jsonManager->SerializeJsonDataAsync(savePath);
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

const Path& SaveGameHandler::SaveFolder() {
    if (saveFolderChoice != SaveLoadSettings->SerializePath) {
        saveFolder = SaveLoadSettings->GetSerializationPath();
        saveFolderChoice = SaveLoadSettings->SerializePath;
    }
    return saveFolder;
}

void SaveGameHandler::ReportFailedSave(std::string_view reason) const {
    LogError("[SaveGameHandler] The game was not saved: {}", reason);
    Warn("The game could not be saved");
}
