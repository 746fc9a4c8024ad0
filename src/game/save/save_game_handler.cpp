/*
 * Sets up saving when a scene is created and keeps the two lists that saving and loading work
 * from: blocks of components that belong to the scene, and objects spawned while playing. OnCreate
 * fills the first by walking the scene tree before it starts a load. The second grows through
 * InstantiateSaveable or AddSaveableObject and shrinks through RemoveSaveableObject. Both kinds of
 * key end up in save files, so building them differently cuts old saves off from their objects.
 */
#include "game/save/save_game_handler.h"

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "game/core/game_manager.h"
#include "game/core/script_manager.h"
#include "game/core/tools.h"
#include "game/core/ui_fade_panel.h"
#include "game/inventory/inventory.h"
#include "game/inventory/objective_manager.h"
#include "game/items/item_switcher.h"
#include "game/player/player_controller.h"
#include "game/save/serialization_settings.h"
#include "game/storage/json_manager.h"

namespace {

/// FNV-1a. Saved games depend on it never changing.
uint64_t Hash(std::string_view text, uint64_t hash = 0xcbf29ce484222325) {
    // The byte is unsigned so that characters above 127 are not sign-extended into the upper bits;
    // the product wraps modulo 2^64, as the algorithm expects.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// For "Crate" and 3 the encoded text is "Crate?3"; RestoreSpawnedObject decodes it and takes what
// stands before the question mark as the template's name.
std::string OuterKey(std::string_view templateName, size_t number) {
    return Tools::EncodeBase64Short(fmt::format("{}?{}", templateName, number));
}

}  // namespace

SaveGameHandler::SaveGameHandler() = default;

SaveGameHandler::~SaveGameHandler() = default;

void SaveGameHandler::Describe(Type<SaveGameHandler>& type) {
    // It lists the scene's saveables before any other component has had the chance to add objects.
    type.CreateEarly();
    type.Field("SaveLoadSettings", &SaveGameHandler::SaveLoadSettings);
    type.Field("crossSceneSaving", &SaveGameHandler::crossSceneSaving);
    type.Field("forceSaveLoad", &SaveGameHandler::forceSaveLoad);
    type.Field("fadeControl", &SaveGameHandler::fadeControl);
    type.Field("LoadSaves", &SaveGameHandler::LoadSaves);
    type.State("lastSave", &SaveGameHandler::lastSave);
    type.State("isRestoring", &SaveGameHandler::IsRestoring);
    type.State("spawnedCount", [](const SaveGameHandler& handler) { return handler.runtimeSaveables.size(); });
    type.Operation("SaveSerializedData", &SaveGameHandler::SaveSerializedData);
    type.Operation("DeleteNextSceneData", &SaveGameHandler::DeleteNextSceneData);
}

void SaveGameHandler::OnCreate() {
    jsonManager = std::make_unique<Vantor::Json::JsonManager>(*SaveLoadSettings, true);
    carryOverFolder = CarryOverFolder();
    carryOverFile = carryOverFolder / carryOverName;
    inventory = Find<Inventory>();
    objectives = Find<ObjectiveManager>();
    player = PlayerController::Instance()->Object();
    switcher = ScriptManager::Instance()->GetScript<ItemSwitcher>();

    // The blocks must be listed before BeginLoad, which checks them for lost components; the
    // references found above are used by the load as well.
    std::map<std::string, int> seen;
    CollectConstantSaveables(World::Get().Top(), seen);
    BeginLoad();
    Start(KeepRoomForSaves());
}

/// A block's key comes from its object's path, so saves stay good while other parts of the scene are edited.
void SaveGameHandler::CollectConstantSaveables(const SceneObject& parent, std::map<std::string, int>& seen) {
    for (const SceneObject* object : parent.Children()) {
        for (SaveableDataPair& pair : SaveableDataPair::Collect(*object)) {
            const std::string place = fmt::format("{}:{}:{}", object->FullPath(), pair.Instance->GetType().name,
                                                  static_cast<int>(pair.BlockType));
            // Blocks of the same place are numbered in tree order, "place#0" and then "place#1",
            // so reordering objects that share a path swaps their saved data.
            const std::string identity = fmt::format("{}#{}", place, seen[place]++);
            // The second hash starts from the first, so the two 64-bit halves of the key differ.
            pair.SetKey({Hash(identity), Hash(identity, Hash(identity))});
            constantSaveables.push_back(std::move(pair));
        }
        CollectConstantSaveables(*object, seen);
    }
}

/// The key of a block whose component has been destroyed.
std::optional<std::string> SaveGameHandler::FindLostSaveable() const {
    const auto lostIn = [](std::span<const SaveableDataPair> blocks) -> const SaveableDataPair* {
        const auto lost = std::ranges::find(blocks, Ref<Component>{}, &SaveableDataPair::Instance);
        return lost == blocks.end() ? nullptr : &*lost;
    };
    const SaveableDataPair* lost = lostIn(constantSaveables);
    for (const RuntimeSaveable& entry : runtimeSaveables) {
        if (!lost) lost = lostIn(entry.Data);
    }
    if (!lost) return std::nullopt;
    return lost->BlockKey;
}

// An item named "Oil Lamp" gets "switcher_item_oil_lamp". Saving and loading both build the key
// here, so renaming an item leaves its saved block unread.
std::string SaveGameHandler::HeldItemKey(const SceneObject& item) {
    return "switcher_item_" + ReplaceAll(ToLower(item.name), " ", "_");
}

const std::string& SaveGameHandler::KeptHeldItemKey(const SceneObject& item) const {
    const auto kept = std::ranges::find(heldItemKeys, item.name, &HeldItemName::name);
    if (kept != heldItemKeys.end()) return kept->key;
    // The reference points into the vector, so it holds only until another new name is added;
    // CollectHeldItems is done with each key before it asks for the next.
    return heldItemKeys.emplace_back(HeldItemName{item.name, HeldItemKey(item)}).key;
}

void SaveGameHandler::Warn(std::string_view phrase) const {
    if (const Ref<Duskard_GameManager> gameManager = Find<Duskard_GameManager>()) {
        gameManager->WarningMessage(Translate(phrase, phrase));
    }
}

void SaveGameHandler::DeleteNextSceneData() {
    DeleteSave(carryOverFile);
}

Task<std::vector<SavedData>> SaveGameHandler::RetrieveSavedGames() {
    return ListSavedGames(*jsonManager);
}

SceneObject& SaveGameHandler::InstantiateSaveable(const Asset<Template>& prefab, Vec3 position, Vec3 rotation,
                                                  std::string_view name) {
    SceneObject& object = Instantiate(prefab, {.position = position, .rotation = FromEuler(rotation)});
    const std::optional<std::string> templateName = SaveLoadSettings->GetRuntimeSaveableName(prefab);
    // The count is a first guess that removals can make wrong: after spawning "Crate?0", "Crate?1"
    // and "Crate?2" and removing the first, the count is 2, which is taken, so the new object gets
    // 3. Sharing a key, two objects would write over each other's entry in the file.
    size_t number = runtimeSaveables.size();
    while (templateName &&
           std::ranges::count(runtimeSaveables, OuterKey(*templateName, number), &RuntimeSaveable::PrefabPath) > 0)
        ++number;
    object.name = fmt::format("{}[{}]", name.empty() ? object.name : name, number);

    if (templateName) {
        AddSaveableObject(object, OuterKey(*templateName, number));
    } else {
        LogError(
            "[Runtime Saveable] Cannot retrieve resources saveable path! You may need to find Runtime Saveables "
            "first!");
    }
    return object;
}

void SaveGameHandler::AddSaveableObject(SceneObject& object, std::string key) {
    std::vector<SaveableDataPair> blocks = Tools::GetSaveables(object);
    if (!blocks.empty()) runtimeSaveables.push_back({std::move(key), object, std::move(blocks)});
}

SaveGameHandler::SaveableType SaveGameHandler::GetSaveableType(const SceneObject& object) const {
    const auto sitsOnIt = [&object](const SaveableDataPair& pair) {
        // Instance is tested first because a component of the scene may have been destroyed since
        // its block was listed.
        return pair.Instance && &pair.Instance->Object() == &object;
    };
    const auto isIt = [&object](const RuntimeSaveable& entry) { return entry.Obj.Get() == &object; };
    if (std::ranges::any_of(constantSaveables, sitsOnIt)) return SaveableType::Constant;
    return std::ranges::any_of(runtimeSaveables, isIt) ? SaveableType::Runtime : SaveableType::None;
}

void SaveGameHandler::RemoveSaveableObject(SceneObject& object, bool destroy, bool forceDestroy) {
    // The entry goes before the object, so that none is left pointing to a destroyed one. For a
    // registered object forceDestroy is not looked at: with destroy false it lives on, no longer
    // saved.
    const bool wasRegistered = std::erase_if(runtimeSaveables, [&object](const RuntimeSaveable& entry) {
                                   return entry.Obj.Get() == &object;
                               }) > 0;
    if (wasRegistered ? destroy : forceDestroy) object.Destroy();
}
