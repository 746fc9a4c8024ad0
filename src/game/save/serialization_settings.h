#pragma once

#include "game/core/serialization_tool.h"
#include "game/prelude.h"

/// The data asset that says where and how games are saved, and what may be spawned and saved while playing.
struct SerializationSettings {
    struct RuntimeSaveablePath {
        std::string PrefabPath;
        Asset<Template> Prefab;

        static void Describe(Type<RuntimeSaveablePath>& type);
    };

    bool EncryptData = false;
    SerializationPath SerializePath = SerializationPath::GameDataPath;
    std::string EncryptionKey;  ///< 16, 24 or 32 bytes.
    std::vector<RuntimeSaveablePath> runtimeSaveablePaths;

    static void Describe(Type<SerializationSettings>& type);

    std::string GetSerializationPath() const { return SerializationTool::GetSerializationPath(SerializePath); }

    /// Each gives the first entry that matches, or nothing.
    std::optional<std::string> GetRuntimeSaveableName(const Asset<Template>& prefab) const;
    std::optional<std::string> GetRuntimeSaveablePath(const Asset<Template>& prefab) const;
    Asset<Template> GetRuntimeSaveablePrefabByName(std::string_view name) const;
    Asset<Template> GetRuntimeSaveablePrefab(std::string_view path) const;

private:
    void Validate();
};
