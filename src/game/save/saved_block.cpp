/*
 * Reads members of a saved JSON object without letting bad content stop the load. The typed
 * getters and `ReadField` run their readers inside `Check`, which turns a `ContentError` into a
 * log line. `place` grows with each inner block, so the log shows the path to the bad value.
 */
#include "game/save/saved_block.h"

#include "engine/base/text.h"

namespace {

void LogSkipped(std::string_view complaint) {
    LogError("[SaveGameHandler] Skipping {}", complaint);
}

}  // namespace

SavedBlock::SavedBlock(const Json& json, std::string place) : json(&json), place(std::move(place)) {
    // `this->place` is needed because the parameter of that name has been moved from. Null passes
    // silently, as it stands for a missing block.
    if (!json.IsNull() && !json.IsObject()) LogSkipped(this->place + ": expected an object");
}

std::optional<int> SavedBlock::GetInRange(std::string_view key, int min, int max) const {
    return Checked<int>(key, [=](const Source& source) { return static_cast<int>(source.Integer(min, max)); });
}

std::optional<float> SavedBlock::GetInRange(std::string_view key, float min, float max) const {
    return Checked<float>(key, [=](const Source& source) {
        const float number = engine::Read<float>(source);
        if (number < min || number > max) source.Fail(fmt::format("{} is not between {} and {}", number, min, max));
        return number;
    });
}

std::optional<Vec3> SavedBlock::GetPosition(std::string_view key) const {
    constexpr float worldRadius = 1e6f;  // Metres.
    return Checked<Vec3>(key, [](const Source& source) {
        const Vec3 position = engine::Read<Vec3>(source);
        // The limit is on the distance from the origin, not on each axis: (800000, 800000, 0) is
        // about 1.13 million away and is refused.
        if (Length(position) > worldRadius) source.Fail("it lies outside the world");
        return position;
    });
}

void SavedBlock::ReadField(Described& owner, const Member& field) const {
    Check(field.savedKey, [&](const Source& source) {
        // A flag or a number may also stand there as a text.
        Json saved;
        // Saving the field's present value shows whether its own form is a text. If so, the saved
        // text is used unchanged; otherwise "True" is lowered to "true" and parsed, and a flag
        // gets a real boolean.
        field.save(owner.Self(), saved);
        const std::optional<std::string_view> text = saved.AsText() ? std::nullopt : source.Value().AsText();
        if (!text) return field.set(owner.Self(), source);
        const Result<Json> parsed = Json::Parse(ToLower(*text));
        if (!parsed) source.Fail(parsed.Reason());
        field.set(owner.Self(), Source(*parsed, source.Place()));
    });
}

SavedBlock SavedBlock::operator[](std::string_view key) const {
    return {(*json)[key], fmt::format("{}: {}", place, key)};
}

SavedBlock SavedBlock::operator[](const Json::Member& member) const {
    return {member.value, fmt::format("{}: {}", place, member.key)};
}

void SavedBlock::Reject(std::string_view key, std::string_view problem) const {
    LogSkipped(fmt::format("{}: {}: {}", place, key, problem));
}

void SavedBlock::Check(std::string_view key, const std::function<void(const Source&)>& read) const {
    if (!Has(key)) return;
    try {
        read(Source(*json, place)[key]);
    } catch (const ContentError& error) {
        LogSkipped(error.what());
    }
}
