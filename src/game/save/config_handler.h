#pragma once

#include "game/save/config_manager.h"

namespace engine {
class UiGroup;
}

/// Opens the configuration file, and offers it to other components and to authored events. The one in the main menu
/// chooses the file; the one beside a game manager follows that choice.
class ConfigHandler : public Component {
public:
    using ConfigManager = Vantor::Configuration::ConfigManager;

    std::string ConfigName{ConfigManager::defaultName};
    FilePath savePath = FilePath::GameDataPath;
    bool showDebug = false;
    Ref<UiGroup> Spinner;

    bool Error = false;  ///< The file was missing at creation.

    static void Describe(Type<ConfigHandler>& type);

    std::optional<std::string> Deserialize(std::string_view section, std::string_view key) const {
        return ConfigManager::Deserialize(section, key);
    }
    template <class T>
    Result<T> Deserialize(std::string_view section, std::string_view key) const {
        return ConfigManager::Deserialize<T>(section, key);
    }
    std::optional<ConfigManager::Section> DeserializeSection(std::string_view section) const {
        return ConfigManager::DeserializeSection(section);
    }

    void Serialize(const std::string& section, const std::string& key, const std::string& value) {
        Serialize(section, {{key, value}});
    }
    void Serialize(const std::string& section, ConfigManager::Section values) {
        Start(Write(section, std::move(values)));
    }

    bool ContainsSection(std::string_view section) const { return ConfigManager::ContainsSection(section); }
    bool ContainsSectionKey(std::string_view section, std::string_view key) const {
        return ConfigManager::ContainsSectionKey(section, key);
    }
    void RemoveSectionKey(std::string_view section, std::string_view key) const {
        if (!ConfigManager::RemoveSectionKey(section, key)) TellFailedWrite();
    }
    void RemoveSection(std::string_view section) const {
        if (!ConfigManager::RemoveSection(section)) TellFailedWrite();
    }
    bool ExistFile(std::string_view file) const { return ConfigManager::ExistFile(file); }

    /// Of the keys read from files; empty for an index outside them.
    std::string GetKey(int index) const;
    int GetKeysCount() const { return static_cast<int>(ConfigManager::ConfigKeysCache.size()); }
    int GetKeysSectionCount(std::string_view section) const { return ConfigManager::GetSectionKeys(section); }

    void ShowSpinner(float seconds);

private:
    void OnCreate() override;
    static void TellFailedWrite();
    static Routine Write(std::string section, ConfigManager::Section values);
    Routine FadeSpinner(float seconds);
};
