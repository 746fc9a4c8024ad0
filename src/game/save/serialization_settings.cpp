/*
 * Looks up which templates may be spawned and saved while playing, from template to name or path
 * and back. The lookups search runtimeSaveablePaths from the front and stop at the first match.
 * Validate runs once the fields have been read, and the lookup by name relies on it.
 */
#include "game/save/serialization_settings.h"

#include "engine/scene/template.h"
#include "engine/scene/type.h"

void SerializationSettings::RuntimeSaveablePath::Describe(Type<RuntimeSaveablePath>& type) {
    type.Field("PrefabPath", &RuntimeSaveablePath::PrefabPath);
    type.Field("Prefab", &RuntimeSaveablePath::Prefab);
}

void SerializationSettings::Describe(Type<SerializationSettings>& type) {
    type.Field("EncryptData", &SerializationSettings::EncryptData);
    type.Field("SerializePath", &SerializationSettings::SerializePath);
    type.Field("EncryptionKey", &SerializationSettings::EncryptionKey);
    type.Field("runtimeSaveablePaths", &SerializationSettings::runtimeSaveablePaths);
    type.AfterRead(&SerializationSettings::Validate);
}

// Compares templates, not positions: if two different templates are both named "Crate", the second
// entry finds the first and throws, while one template listed twice finds itself and passes.
void SerializationSettings::Validate() {
    for (const RuntimeSaveablePath& entry : runtimeSaveablePaths) {
        // Must come before the name lookup, which reads through the Prefab of each entry up to the
        // match, at the latest this one.
        if (!entry.Prefab) throw ContentError("an entry of runtimeSaveablePaths has no Prefab");
        // A saved game knows a spawned object by this name alone.
        if (GetRuntimeSaveablePrefabByName(entry.Prefab->root.name) != entry.Prefab) {
            throw ContentError(fmt::format("two templates are named \"{}\"", entry.Prefab->root.name));
        }
    }
}

std::optional<std::string> SerializationSettings::GetRuntimeSaveableName(const Asset<Template>& prefab) const {
    // A template outside the list gives nothing, although it has a name.
    if (!GetRuntimeSaveablePath(prefab)) return std::nullopt;
    return prefab->root.name;
}

std::optional<std::string> SerializationSettings::GetRuntimeSaveablePath(const Asset<Template>& prefab) const {
    const auto found = std::ranges::find(runtimeSaveablePaths, prefab, &RuntimeSaveablePath::Prefab);
    if (found == runtimeSaveablePaths.end()) return std::nullopt;
    return found->PrefabPath;
}

Asset<Template> SerializationSettings::GetRuntimeSaveablePrefabByName(std::string_view name) const {
    // Prefab is read untested because Validate refuses entries without one.
    const auto found = std::ranges::find_if(
        runtimeSaveablePaths, [name](const RuntimeSaveablePath& entry) { return entry.Prefab->root.name == name; });
    return found == runtimeSaveablePaths.end() ? nullptr : found->Prefab;
}

Asset<Template> SerializationSettings::GetRuntimeSaveablePrefab(std::string_view path) const {
    const auto found = std::ranges::find(runtimeSaveablePaths, path, &RuntimeSaveablePath::PrefabPath);
    return found == runtimeSaveablePaths.end() ? nullptr : found->Prefab;
}
