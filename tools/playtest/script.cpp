/*
 * Turns a script file into a flat list of `Line`s. `Append` cuts the file into lines and `Words`
 * cuts those into words, and an include is replaced on the spot by the lines of the file it names.
 * Words stay text until a command asks its `Line` for a number, duration, JSON value or name, so a
 * wrong argument shows only when that command runs.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace playtest {
namespace {

using namespace engine;

/// The length of the word that `text` starts with. Blanks inside quotes or brackets do not end it.
size_t WordLength(std::string_view text) {
    // `Door.Open(1, 2) 3` starts with the word `Door.Open(1, 2)`, 15 characters long.
    int depth = 0;
    bool quoted = false;
    size_t end = 0;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Steps over the character after a backslash, so that `\"` does not end the quotes.
            // This can carry `end` past the text, hence the `min` at the end.
            end += c == '\\';
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        } else if (depth <= 0 && (c == ' ' || c == '\t')) {
            break;
        }
    }
    return std::min(end, text.size());
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // A `#` starts a comment only at the beginning of a word, so `Hinge#2` stays whole.
    while (!(text = Trim(text)).empty() && !text.starts_with('#')) {
        // The trimmed text starts with no blank, so each word has at least one character and the
        // loop comes to an end.
        text.remove_prefix(words.emplace_back(text.substr(0, WordLength(text))).size());
    }
    return words;
}

void Append(const Path& file, int depth, std::vector<Line>& lines) {
    constexpr int deepestInclude = 32;
    // Files that include each other in a circle are caught by depth: the 33rd nested include
    // throws.
    if (depth > deepestInclude) throw BadScript(fmt::format("{} includes itself", file.string()));
    const Result<std::string> content = ReadFile(file);
    if (!content) throw BadScript(content.Reason());

    int number = 0;
    for (const std::string_view text : Split(*content, "\n")) {
        ++number;
        const std::vector<std::string> words = Words(text);
        if (words.empty()) continue;
        Line line{fmt::format("{}:{}", file.string(), number),
                  std::string(Trim(text)),
                  words[0],
                  {words.begin() + 1, words.end()}};
        if (line.command == "include" && line.arguments.size() == 1) {
            // The path is relative to the including file, not to the working directory.
            Append(file.parent_path() / line.Name(0), depth + 1, lines);
        } else {
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace

float Line::Number(size_t index) const {
    // `at` throws `std::out_of_range` if the line has too few words.
    const std::optional<float> number = ParseNumber<float>(arguments.at(index));
    if (!number) throw BadScript(fmt::format("{} is not a number", arguments[index]));
    return *number;
}

float Line::Duration(size_t index, float fallback) const {
    const float seconds = index < arguments.size() ? Number(index) : fallback;
    if (seconds < 0) throw BadScript("a time cannot be negative");
    return seconds;
}

Json Line::Value(size_t index) const {
    const Result<Json> value = Json::Parse(arguments.at(index));
    if (!value) throw BadScript(fmt::format("{} is not JSON", arguments[index]));
    return *value;
}

std::string Line::Name(size_t index) const {
    // A quoted name is read as JSON, which removes the quotes and resolves escapes: `"Big Door"`
    // becomes Big Door. Any other word is taken as it stands.
    return arguments.at(index).starts_with('"') ? std::string(*Value(index).AsText()) : arguments[index];
}

std::vector<Line> ReadScript(const Path& file) {
    std::vector<Line> lines;
    Append(file, 0, lines);
    return lines;
}

}  // namespace playtest
