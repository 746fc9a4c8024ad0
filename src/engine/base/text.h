#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8. Nothing here depends on the locale.
namespace engine {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool IsLetter(char32_t character);

/// Removes and returns the first character of a text that is not empty; U+FFFD stands in for a malformed byte.
char32_t PopCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
/// Room for `text` to grow to twice its length, and to at least `leastLength`, without taking memory.
void KeepRoomToDouble(std::string& text, size_t leastLength = 0);

std::string_view WithoutByteOrderMark(std::string_view text);
std::string_view Trim(std::string_view text);
/// The pieces between any of `separators`, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text, blanks around it aside, as a finite number that fits `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
