// An options file as the player's disk may hold it, read and applied by the options of a level.
#include "fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedGame& game = FuzzedGame::Get();
    game.folder.Write(game.persistent / "Data/file.json", std::string_view(reinterpret_cast<const char*>(bytes), size));
    game.Enter("SandboxAnnex");
    return 0;
}
