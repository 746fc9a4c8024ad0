#pragma once

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/service.h"

namespace engine {

/// Small values kept by key between scenes and between runs. A key that is absent, or holds another kind of value,
/// reads as the fallback.
class Preferences : public Service<Preferences> {
public:
    /// A damaged file is logged and counts as empty.
    explicit Preferences(Path file);
    /// Waits for the writes under way.
    ~Preferences();

    bool Has(std::string_view key) const { return values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    /// Writes the file on the task pool when the value is new. Should that fail, it is logged and the value holds for
    /// this run.
    void Set(std::string_view key, Json value);
    /// Whether a write has failed since this was last asked, so that the player can be told.
    static bool TakeFailedWrite();

private:
    void Read();
    /// For values and a text twice as large as those read, and for their write, so that setting one takes no memory.
    void KeepRoom();

    Path file;
    Json values = Json::Object();
    std::string text;  ///< The file's text as last written, kept for its room.
    bool wrote = false;
};

}  // namespace engine
