/*
 * Holds the values in a JSON object that is read at construction and written out whole after a
 * change. Set prints it into a kept text and starts a pool job with copies of the path and that
 * text, so the values can be read and changed while the file is written. Only a failure comes
 * back, through an atomic flag that TakeFailedWrite clears.
 */
#include "engine/base/preferences.h"

#include <atomic>

#include "engine/base/log.h"
#include "engine/base/pool_job.h"
#include "engine/base/text.h"

namespace engine {
namespace {

/// Set on the pool, taken on the main thread.
std::atomic<bool> failedWrite = false;

Result<> Write(const std::string& file, const std::string& text) {
    Result<> written = ReplaceFile(file, text);
    if (!written) {
        LogError("[Preferences] {}", written.Reason());
        failedWrite = true;
    }
    return written;
}

using Job = PoolJob<Result<>, decltype(&Write), std::string, std::string>;

}  // namespace

Preferences::Preferences(Path file) : file(std::move(file)) {
    // The parameter of the same name has been moved from by now, hence `this->`.
    if (FileExists(this->file)) Read();
    KeepRoom();
}

void Preferences::Read() {
    const Result<std::string> stored = ReadFile(file);
    Result<Json> read = stored ? Json::Parse(*stored) : Failure{stored.Reason()};
    if (read && !read->IsObject()) read = Failure{"not an object"};
    if (read) {
        // Reached only once reading, parsing and the object check have all passed; otherwise the
        // values stay the empty object they began as.
        values = std::move(*read);
    } else {
        LogError("[Preferences] Ignoring {}: {}", file.string(), read.Reason());
    }
}

void Preferences::KeepRoom() {
    constexpr size_t leastValues = 16, leastText = 1024;
    values.KeepRoomToGrow(leastValues);
    values.PrintInto(text, Json::Layout::Indented);
    KeepRoomToDouble(text, leastText);
    Job::KeepRoomFor(file.native(), text);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::optional<int64_t> number = values[key].AsInteger();
    // A stored 3000000000 does not fit an int and reads as the fallback, not as a wrapped number.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const std::optional<double> number = values[key].AsNumber();
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    return std::string(values[key].AsText().value_or(fallback));
}

Preferences::~Preferences() {
    if (wrote) TaskPool::Get().WaitUntilIdle();
}

bool Preferences::TakeFailedWrite() {
    return failedWrite.exchange(false);
}

void Preferences::Set(std::string_view key, Json value) {
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    values.PrintInto(text, Json::Layout::Indented);
    // Given back at once because nobody reads its result; it is not taken again until the pool is
    // done with it.
    Job::Start(Write, file.native(), text).GiveBack();
    wrote = true;
}

}  // namespace engine
