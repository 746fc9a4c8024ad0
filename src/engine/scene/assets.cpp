/*
 * Reads files under the assets folder and keeps what has been made of them. Names pass StaysInside
 * before they reach the disk. ReadJson caches the output of importers, while Fetch caches finished
 * assets by type and name. The lock guards the imported cache alone.
 */
#include "engine/scene/assets.h"

#include "engine/base/text.h"

namespace engine {
namespace {

bool StaysInside(std::string_view name) {
    return std::ranges::all_of(Split(name, "/"), IsPlainFileName);
}

}  // namespace

Path Assets::PathOf(std::string_view name) const {
    if (!StaysInside(name)) throw ContentError(name, "not a path inside the assets folder");
    return folder / name;
}

bool Assets::Exists(std::string_view name) const {
    return StaysInside(name) && FileExists(folder / name);
}

std::string Assets::ReadBytes(std::string_view name) const {
    Result<std::string> bytes = ReadFile(PathOf(name));
    if (!bytes) throw ContentError(bytes.Reason());
    return std::move(*bytes);
}

Json Assets::ReadJson(const std::string& name) const {
    const auto importer = importers.find(Path(name).extension());
    if (importer == importers.end()) {
        Result<Json> json = Json::Parse(ReadBytes(name));
        if (!json) throw ContentError(name, json.Reason());
        return std::move(*json);
    }
    {
        const std::lock_guard lock(importing);
        if (const auto known = imported.find(name); known != imported.end()) return known->second;
    }
    // Runs without the lock, so a slow import does not hold up other threads. Two threads may then
    // import the same file; try_emplace keeps the first result, and both return that one.
    Json json = importer->second(name);
    const std::lock_guard lock(importing);
    return imported.try_emplace(name, std::move(json)).first->second;
}

void Assets::Clear() {
    loaded.clear();
    const std::lock_guard lock(importing);
    imported.clear();
}

const Assets::Cache::value_type& Assets::Fetch(std::type_index type, std::string_view name,
                                               std::shared_ptr<void> (*load)(const std::string&)) {
    const auto [entry, isNew] = loaded.try_emplace({type, std::string(name)});
    if (!isNew) {
        // An entry without a value is still being loaded further up the call stack, as when A
        // loads B and B asks for A.
        if (!entry->second) throw ContentError(name, "refers to itself");
        return *entry;
    }
    try {
        entry->second = load(entry->first.second);
    } catch (...) {
        // Removes the unfinished entry, so that a later request tries again instead of being told
        // that the asset refers to itself.
        loaded.erase(entry);
        throw;
    }
    return *entry;
}

}  // namespace engine
