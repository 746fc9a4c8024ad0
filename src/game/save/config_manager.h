#pragma once

#include "engine/base/json.h"
#include "game/core/parser.h"
#include "game/core/tools.h"

namespace Vantor::Configuration {

/// Holds ".cfg" files of sections and quoted values in memory, for as long as the game runs: reading another file
/// adds to what is there. A file name without a dot gets ".cfg"; one that would leave its folder is refused.
class ConfigManager {
public:
    using Section = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view defaultName = "GameConfig";
    /// Every key read from a file, in order.
    static inline std::vector<std::string> ConfigKeysCache;

    /// The levels count on the default file being there, so a first run gets an empty one.
    static void InstallDefaultFile();

    static void SetFilePath(FilePath path) { folderPath = Tools::GetFolderPath(path); }
    /// Also reads the file, if it exists.
    static Result<> SetFilename(std::string_view name);
    static void EnableDebugging(bool enable) { enableDebug = enable; }

    static std::optional<std::string> Deserialize(std::string_view section, std::string_view key);
    /// The type's default when the key is missing.
    template <class T>
    static Result<T> Deserialize(std::string_view section, std::string_view key) {
        const std::optional<std::string> text = Deserialize(section, key);
        return text ? Parser::Convert<T>(*text) : T{};
    }
    static std::optional<Section> DeserializeSection(std::string_view section);

    /// Rewrites the file on the task pool. Line breaks become blanks; a double quote is refused. Failures are logged.
    static Task<bool> Serialize(std::string section, std::string key, std::string value);
    static Task<bool> Serialize(std::string section, Section values);

    static bool ContainsSection(std::string_view section) { return ConfigDictionary.Find(section) != nullptr; }
    static bool ContainsSectionKey(std::string_view section, std::string_view key) {
        return ConfigDictionary[section].Find(key) != nullptr;
    }
    static int GetSectionKeys(std::string_view section) {
        return static_cast<int>(ConfigDictionary[section].Members().size());
    }

    /// These two rewrite the file at once. A section goes with its last key.
    /// These say whether the file was written, or needed no change.
    static bool RemoveSectionKey(std::string_view section, std::string_view key);
    static bool RemoveSection(std::string_view section);
    static void CreateSection(std::string_view section) { UpdateDictionary(section, " ", " "); }

    static bool ExistFile(std::string_view file);
    static bool ExistFileWithPath(FilePath path, std::string_view file);
    /// Empty for a name that is refused.
    static std::string GetFileAndPath(FilePath path, std::string_view file);
    static std::string GetFileAndPathFolder(FilePath path, std::string_view folder, std::string_view file);
    static Result<> RemoveFile(FilePath path, std::string_view file);
    static Result<> DuplicateFile(FilePath path, std::string_view file, std::string_view duplicate);
    static std::string CheckExtension(std::string_view file);

private:
    static std::string Join(std::string_view folder, std::string_view file);
    static std::string Folder() { return folderPath.value_or(Tools::GetFolderPath(FilePath::GameDataPath)); }
    static bool FindFile(const std::string& file);
    static void ReadFromConfig(std::string_view text);
    static void UpdateDictionary(std::string_view section, std::string_view key, std::string_view value);
    static std::string Print(std::string_view betweenSections);
    static Task<bool> WriteConfig();
    static bool ReplaceValues();
    static void Debug(std::string_view line);

    static inline std::optional<std::string> folderPath;
    static inline std::string fullPath;
    static inline bool enableDebug = false;
    static inline engine::Json ConfigDictionary;  ///< Texts by key by section, each in the order they came.
};

}  // namespace Vantor::Configuration
