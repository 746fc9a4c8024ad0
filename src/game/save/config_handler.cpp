/*
 * Chooses and opens the configuration file, offers its sections and keys by name, and shows a
 * spinner and a message for failed writes. Outside a level OnCreate stores the file's name in
 * Prefs, and inside one it takes the stored name, so both work on the same file. Reading and
 * writing go through ConfigManager, whose path and file name are shared settings made in OnCreate.
 */
#include "game/save/config_handler.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_group.h"
#include "game/core/game_manager.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/save/prefs.h"

using Duskard::Prefs::Prefs;

namespace {

constexpr std::string_view chosenFileKey = "GameConfig";

}  // namespace

void ConfigHandler::Describe(Type<ConfigHandler>& type) {
    type.Field("ConfigName", &ConfigHandler::ConfigName);
    type.Field("savePath", &ConfigHandler::savePath);
    type.Field("showDebug", &ConfigHandler::showDebug);
    type.Field("Spinner", &ConfigHandler::Spinner);
    type.State("Error", &ConfigHandler::Error);
    type.Operation("ContainsSection", &ConfigHandler::ContainsSection);
    type.Operation("ContainsSectionKey", &ConfigHandler::ContainsSectionKey);
    type.Operation("RemoveSectionKey", &ConfigHandler::RemoveSectionKey);
    type.Operation("RemoveSection", &ConfigHandler::RemoveSection);
    type.Operation("ExistFile", &ConfigHandler::ExistFile);
    type.Operation("GetKey", &ConfigHandler::GetKey);
    type.Operation("GetKeysCount", &ConfigHandler::GetKeysCount);
    type.Operation("GetKeysSectionCount", &ConfigHandler::GetKeysSectionCount);
    type.Operation("ShowSpinner", &ConfigHandler::ShowSpinner);
    using Text = const std::string&;
    type.Operation<void, ConfigHandler, Text, Text, Text>("Serialize", &ConfigHandler::Serialize);
    using Lookup = std::optional<std::string> (ConfigHandler::*)(std::string_view, std::string_view) const;
    // Deserialize is overloaded, so the cast picks the form that takes two texts and returns an
    // optional string.
    type.Operation("Deserialize", static_cast<Lookup>(&ConfigHandler::Deserialize));
}

void ConfigHandler::OnCreate() {
    ConfigManager::SetFilePath(savePath);
    ConfigManager::EnableDebugging(showDebug);

    // Finding a Duskard_GameManager is what tells a level from the menu.
    const bool inLevel = static_cast<bool>(Find<Duskard_GameManager>());
    // Must come before SetFilename, or the level would open its own configured name. With nothing
    // stored, that name is kept.
    if (inLevel && Prefs::Exist(chosenFileKey)) ConfigName = Prefs::Load<std::string>(chosenFileKey);
    if (const Result<> opened = ConfigManager::SetFilename(ConfigName); !opened)
        LogError("Config Error: {}", opened.Reason());
    if (!inLevel) Prefs::Save(chosenFileKey, ConfigName);

    // Set in both cases, but only a level treats a missing file as an error; elsewhere it is just
    // reported.
    Error = !ExistFile(ConfigName);
    if (Error && inLevel) LogError("Config Error: {} does not exist in the Data folder!", ConfigName);
    if (Error && !inLevel) {
        LogInfo(
            "<color=yellow>Config Warning: {} does not exist in the Data folder! Config will be created "
            "automatically.</color>",
            ConfigName);
    }
}

// Takes its arguments by value, because the routine outlives the call that started it and
// references could dangle across the wait.
Routine ConfigHandler::Write(std::string section, ConfigManager::Section values) {
    const bool written = co_await ConfigManager::Serialize(section, values);
    if (!written) TellFailedWrite();
}

void ConfigHandler::TellFailedWrite() {
    using Vantor::Game::Options::AdvancedMenuUI;
    // Where there is no menu, nothing is shown.
    if (const Ref<AdvancedMenuUI> menu = AdvancedMenuUI::Instance())
        menu->ShowFailedWrite("The configuration could not be saved");
}

std::string ConfigHandler::GetKey(int index) const {
    // With 3 keys, the indices 0 to 2 give a key, and -1 or 3 an empty string.
    return index >= 0 && index < GetKeysCount() ? ConfigManager::ConfigKeysCache[index] : "";
}

void ConfigHandler::ShowSpinner(float seconds) {
    if (Spinner) Start(FadeSpinner(seconds));
}

// The seconds count only the time at full opacity; the fades come on top, each about 0.3 seconds
// from end to end.
Routine ConfigHandler::FadeSpinner(float seconds) {
    constexpr float fadeSpeed = 3;
    constexpr float nearlyOpaque = 0.9f;
    constexpr float nearlyClear = 0.1f;
    Spinner->Object().SetActive(true);
    while (Spinner->alpha <= nearlyOpaque) {
        // At 0.02 seconds a frame this adds 0.06, so a fade from clear takes around fifteen
        // frames.
        Spinner->alpha += fadeSpeed * FrameTime();
        co_await NextFrame{};
    }
    // The loop ends a little above 0.9, and this sets the exact value.
    Spinner->alpha = 1;
    co_await Seconds{seconds};
    while (Spinner->alpha >= nearlyClear) {
        Spinner->alpha -= fadeSpeed * FrameTime();
        co_await NextFrame{};
    }
    Spinner->alpha = 0;
    // Switched off only once it is clear, so it does not vanish in the middle of the fade.
    Spinner->Object().SetActive(false);
}
