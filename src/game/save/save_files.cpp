#include "game/save/save_files.h"

#include <cctype>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/scene/pool_work.h"
#include "engine/scene/scenes.h"
#include "game/storage/json_manager.h"

namespace {

constexpr std::string_view saveExtension = ".sav";

/// Calls `visit` with the name of each save file in the folder, if there is one. It reads the folder itself rather
/// than through paths, so as to take no memory, since each save counts them to choose its name.
void ForEachSaveFile(const Path& folder, const auto& visit) {
    DIR* const listing = opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        // As a path's extension has it, a name that is only the extension has none.
        if (name.size() > saveExtension.size() && name.ends_with(saveExtension)) visit(name);
    }
    closedir(listing);
}

Result<std::vector<std::string>> SaveFileNames(const Path& folder) {
    std::vector<std::string> names;
    ForEachSaveFile(folder, [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}

/// Whether the text is a date and time as a save has them, "2024-01-02 10:00:00".
bool IsSaveTime(std::string_view text) {
    constexpr std::string_view form = "0000-00-00 00:00:00";
    if (text.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != form[i]) return false;
    }
    return true;
}

/// Why a save that was read is not listed; nothing when it is. Its level and time are shown in the list, so a file that
/// anyone can edit must not give texts that no save of the game has.
std::optional<std::string_view> Unlistable(const std::string& scene, const std::string& time) {
    if (!Scenes::Has(scene)) return "it is of no level that the game has";
    if (!IsSaveTime(time)) return "its time is not a date and time";
    return std::nullopt;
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
    size_t count = 0;
    ForEachSaveFile(folder, [&count](std::string_view) { ++count; });
    // Looked up within the folder, so that no path is built; anything of that name counts as taken, as in a listing.
    const int listing = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (size_t number = count;; ++number) {
        std::string name = fmt::format("Save{}.sav", number);
        struct stat entry {};
        if (listing >= 0 && fstatat(listing, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (listing >= 0) close(listing);
        return name;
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
            // Or deleted while it was read.
            if (SaveExists(storage.GetCurrentPath(), name))
                LogError("[SaveGameHandler] Cannot list {}: {}", name, save.Reason());
            continue;
        }
        const auto text = [&save](std::string_view key) { return std::string((*save)[key].AsText().value_or("")); };
        SavedData listed{name, text("scene"), text("dateTime")};
        if (const auto reason = Unlistable(listed.Scene, listed.SaveTime)) {
            LogError("[SaveGameHandler] Cannot list {}: {}", name, *reason);
            continue;
        }
        saves.push_back(std::move(listed));
    }
    std::ranges::sort(saves, IsOlder);
    co_return saves;
}
