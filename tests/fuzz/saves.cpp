// A save as the player's disk may hold it, restored by entering the level that it names.
#include <array>

#include "engine/base/json.h"
#include "fuzzed_game.h"
#include "game/save/prefs.h"

using Duskard::Prefs::Prefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedGame& game = FuzzedGame::Get();
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    game.folder.Write(game.persistent / "Data/Fuzzed.sav", text);

    // A save for another level is not restored, so the level that it names is entered, if it is one.
    constexpr std::array levels{"Sandbox", "SandboxAnnex", "House", "Cellars"};
    std::string level = levels[0];
    if (const engine::Result<engine::Json> save = engine::Json::Parse(text); save && save->IsObject()) {
        for (const char* name : levels) {
            if ((*save)["scene"] == name) level = name;
        }
    }
    Prefs::Game_LoadState(Duskard::Prefs::LoadSave);
    Prefs::Game_SaveName("Fuzzed.sav");
    game.Enter(level);
    return 0;
}
