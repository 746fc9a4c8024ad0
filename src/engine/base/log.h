#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Safe on any thread.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sees every line logged while it lives, on the thread that logs it. The callback must not log.
class LogTap {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogTap(Callback callback);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    Callback callback;
};

}  // namespace engine
