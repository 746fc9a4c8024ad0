#pragma once

#include "engine/base/preferences.h"
#include "game/prelude.h"

namespace Duskard::Prefs {

/// The values of "LoadState": what a level does when it opens.
enum LoadState { NewGame = 0, LoadSave = 1, CarryOver = 2 };

/// The choices that one scene hands to the next. They are never cleared.
class Prefs {
public:
    static constexpr std::string_view loadStateKey = "LoadState";
    static constexpr std::string_view levelNameKey = "LevelToLoad";
    static constexpr std::string_view saveNameKey = "LoadSaveName";

    static int Game_LoadState() { return Load<int>(loadStateKey); }
    static void Game_LoadState(int state) { Save(loadStateKey, state); }
    static std::string Game_LevelName() { return Load<std::string>(levelNameKey); }
    static void Game_LevelName(std::string_view name) { Save(levelNameKey, name); }
    /// Comes from a file that anyone can edit: check it before it becomes part of a path.
    static std::string Game_SaveName() { return Load<std::string>(saveNameKey); }
    static void Game_SaveName(std::string_view name) { Save(saveNameKey, name); }

    static bool Exist(std::string_view key) { return Preferences::Get().Has(key); }

    template <class T>
    static void Save(std::string_view key, const T& value) {
        if constexpr (std::same_as<T, bool>) {
            Save(key, value ? 1 : 0);
        } else if constexpr (std::same_as<T, int> || std::same_as<T, float> ||
                             std::convertible_to<T, std::string_view>) {
            Preferences::Get().Set(key, value);
        } else {
            LogError("Supported types are (string, int, float, bool)!");
        }
    }

    template <class T>
    static T Load(std::string_view key) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, int>) {
            return static_cast<T>(Preferences::Get().GetInt(key));
        } else if constexpr (std::same_as<T, float>) {
            return Preferences::Get().GetFloat(key);
        } else if constexpr (std::same_as<T, std::string>) {
            return Preferences::Get().GetText(key);
        } else {
            return {};
        }
    }
};

}  // namespace Duskard::Prefs
