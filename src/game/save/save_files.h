#pragma once

#include "engine/base/files.h"
#include "game/prelude.h"

namespace Vantor::Json {
class JsonManager;
}

/// A saved game as the menus list it.
struct SavedData {
    std::string SaveName;  ///< The file's.
    std::string Scene;
    std::string SaveTime;
};

/// What one level hands to the next.
inline constexpr std::string_view carryOverName = "ScenePersistency.sav";
std::string CarryOverFolder();

/// Whether the folder has a file of that name. A name that would lead out of the folder counts as missing.
bool SaveExists(const Path& folder, std::string_view name);
/// A failure is logged.
bool DeleteSave(const Path& folder, std::string_view name);
bool DeleteSave(const Path& file);

/// "SaveN.sav", with the first N from the count of save files upward that no file has.
std::string NextSaveName(const Path& folder);

/// The saves in the storage's folder, oldest first. One that cannot be read is logged and left out.
Task<std::vector<SavedData>> ListSavedGames(Vantor::Json::JsonManager& storage);
