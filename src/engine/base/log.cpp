/*
 * Prints each line to standard error and hands it to the registered callbacks, under the one mutex
 * that also guards their registration.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<const LogTap::Callback*> taps;

}  // namespace

void Log(LogLevel level, std::string_view line) {
    constexpr const char* labels[] = {"info", "warning", "error"};
    const std::scoped_lock lock(mutex);
    fmt::print(stderr, "{}: {}\n", labels[static_cast<int>(level)], line);
    // The lock is still held, so a callback that makes or destroys a tap would lock it twice.
    for (const LogTap::Callback* tap : taps) (*tap)(level, line);
}

LogTap::LogTap(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(mutex);
    taps.push_back(&this->callback);
}

LogTap::~LogTap() {
    const std::scoped_lock lock(mutex);
    std::erase(taps, &callback);
}

}  // namespace engine
