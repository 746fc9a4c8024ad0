// A preferences file as the player's disk may hold it, read, and written with one more value that must read back.
#include "engine/base/preferences.h"

#include <cstdlib>

#include "engine/base/task_pool.h"
#include "support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const TemporaryFolder folder;
    static engine::TaskPool pool;
    const engine::Path file = folder.Write("preferences.json", {reinterpret_cast<const char*>(bytes), size});
    {
        engine::Preferences preferences(file);
        for (const char* key : {"LoadState", "LoadSaveName", "volume"}) {
            preferences.GetInt(key);
            preferences.GetFloat(key);
            preferences.GetText(key);
        }
        preferences.Set("fuzzed", 7);
    }
    if (engine::Preferences(file).GetInt("fuzzed") != 7) std::abort();
    return 0;
}
