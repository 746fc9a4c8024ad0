#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

/// A scene, template, data file or asset that cannot be used. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(std::string_view where, std::string_view problem)
        : std::runtime_error(std::string(where).append(": ").append(problem)) {}
};

/// Why an operation did not succeed, in words fit for the log.
struct Failure {
    std::string reason;
};

/// A value or the reason there is none. `Result<>` carries no value, and `{}` is its success.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() requires std::is_same_v<T, std::monostate> : value(T{}) {}
    Result(T success) : value(std::move(success)) {}
    Result(Failure failure) : reason(std::move(failure.reason)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    T* operator->() { return &value.value(); }
    const T* operator->() const { return &value.value(); }

    /// Empty on success.
    const std::string& Reason() const { return reason; }

private:
    std::optional<T> value;
    std::string reason;
};

}  // namespace engine
