// A configuration file as the player's disk may hold it, read, and then rewritten one section fewer at a time.
#include "engine/base/text.h"
#include "fuzzed_game.h"
#include "game/save/config_manager.h"

using Vantor::Configuration::ConfigManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedGame& game = FuzzedGame::Get();
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    game.folder.Write(game.data / "Data/Fuzzed.cfg", text);
    if (!ConfigManager::SetFilename("Fuzzed")) return 0;

    // What was read stays for the whole run, so it all goes before the next input.
    for (const std::string_view line : engine::Split(text, "\r\n")) {
        const std::string_view trimmed = engine::Trim(line);
        if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') continue;
        const std::string_view section = trimmed.substr(1, trimmed.size() - 2);
        if (const auto entries = ConfigManager::DeserializeSection(section)) {
            for (const auto& [key, value] : *entries) ConfigManager::Deserialize(section, key);
        }
        ConfigManager::RemoveSection(section);
    }
    ConfigManager::ConfigKeysCache.clear();
    return 0;
}
