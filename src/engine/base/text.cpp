/*
 * Changes and cuts up UTF-8 text, decoding whole characters where letter case matters and
 * comparing bytes elsewhere. The functions that return views point into their input, which must
 * outlive the result.
 */
#include "engine/base/text.h"

#include <algorithm>

#include <utf8proc.h>

namespace engine {
namespace {

// Each character becomes exactly one other, though its length in bytes may change.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    while (!text.empty()) AppendCharacter(mapped, map(PopCharacter(text)));
    return mapped;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

bool IsLetter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    // The five letter categories (upper, lower, title, modifier, other) are neighbours in
    // utf8proc's enum.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

char32_t PopCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &character);
    // A failed decode steps over one byte, so a loop over malformed text still ends: the byte FF
    // before "a" gives U+FFFD, then "a".
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : U'\uFFFD';
}

void AppendCharacter(std::string& text, char32_t character) {
    // Four bytes are the most UTF-8 needs; a value past U+10FFFF encodes to none and appends
    // nothing.
    uint8_t bytes[4];
    text.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(character, bytes));
}

void KeepRoomToDouble(std::string& text, size_t leastLength) {
    text.reserve(std::max(2 * text.size(), leastLength));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Blanks alone give an empty view that still points into `text`.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// "a,,b" split at "," gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match without using up any text and loop forever. Replacements are not
    // searched again: "aa" to "a" turns "aaa" into "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string lower = ToLower(Trim(text));
    if (lower != "true" && lower != "false") return std::nullopt;
    return lower == "true";
}

}  // namespace engine
