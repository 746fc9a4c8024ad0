#include "game/save/save_files.h"

#include "engine/scene/pool_work.h"
#include "game/storage/json_manager.h"

namespace {

Result<std::vector<std::string>> SaveFileNames(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".sav") names.push_back(entry->path().filename());
    }
    return names;
}

/// Saves of the same second go by their number, of which the longer is the later.
bool IsOlder(const SavedData& a, const SavedData& b) {
    return std::tuple(a.SaveTime, a.SaveName.size(), a.SaveName) <
           std::tuple(b.SaveTime, b.SaveName.size(), b.SaveName);
}

}  // namespace

std::string CarryOverFolder() {
    return SerializationTool::GetSerializationPath(SerializationPath::GameDataPath);
}

bool SaveExists(const Path& folder, std::string_view name) {
    return IsPlainFileName(name) && FileExists(folder / name);
}

bool DeleteSave(const Path& folder, std::string_view name) {
    return !IsPlainFileName(name) || DeleteSave(folder / name);
}

bool DeleteSave(const Path& file) {
    const Result<> removed = FileExists(file) ? RemoveFile(file) : Result<>{};
    if (!removed) LogError("[SaveGameHandler] {}", removed.Reason());
    return static_cast<bool>(removed);
}

std::string NextSaveName(const Path& folder) {
    const std::vector<std::string> taken = *SaveFileNames(folder);
    for (size_t number = taken.size();; ++number) {
        std::string name = fmt::format("Save{}.sav", number);
        if (std::ranges::count(taken, name) == 0) return name;
    }
}

Task<std::vector<SavedData>> ListSavedGames(Vantor::Json::JsonManager& storage) {
    const Result<std::vector<std::string>> names = co_await OnPool(SaveFileNames, storage.GetCurrentPath());
    std::vector<SavedData> saves;
    for (const std::string& name : *names) {
        // A save deleted since the names were read is simply no longer there.
        if (name == carryOverName || !SaveExists(storage.GetCurrentPath(), name)) continue;
        const Result<> read = co_await storage.DeserializeDataAsync(name);
        const Result<Json> save = read ? storage.Json() : Failure{read.Reason()};
        if (!save) {
            LogError("[SaveGameHandler] Cannot list {}: {}", name, save.Reason());
            continue;
        }
        const auto text = [&save](std::string_view key) { return std::string((*save)[key].AsText().value_or("")); };
        saves.push_back({name, text("scene"), text("dateTime")});
    }
    std::ranges::sort(saves, IsOlder);
    co_return saves;
}
