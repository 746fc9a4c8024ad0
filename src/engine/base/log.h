#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Safe on any thread.
void Log(LogLevel level, std::string_view line);

namespace log_detail {

/// A line of ordinary length is formatted on the stack, so that logging takes no memory; only a longer one is not.
template <class... Args>
void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    constexpr size_t room = 512;
    char line[room];
    // Formatting reads the arguments and never moves from them, so they may be handed on twice.
    const auto formatted = fmt::format_to_n(line, room, format, std::forward<Args>(args)...);
    if (formatted.size <= room) return Log(level, {line, formatted.size});
    Log(level, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace log_detail

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::Format(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::Format(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    log_detail::Format(LogLevel::Error, format, std::forward<Args>(args)...);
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
