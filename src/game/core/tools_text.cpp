/*
 * Finds, replaces and re-cases parts of texts, and converts bytes to and from a short Base64 form.
 * The bracket operations build their patterns in Bracketed, which escapes the two delimiters
 * through Literal, so any character can serve as one. GetStringWithInput combines them:
 * RegexBetween takes the action out of the brackets, the input service names its control, and
 * RegexReplace puts that name in.
 */
#include <regex>

#include "engine/base/cipher.h"
#include "engine/base/text.h"
#include "game/core/tools.h"
#include "game/input/cross_platform_input.h"

namespace Vantor::Utility {
namespace {

/// A pattern that matches just this character, whatever it is.
std::string Literal(char character) {
    // The hexadecimal form keeps a bracket from being read as pattern syntax: '[' becomes \x5b.
    // Without the cast a byte above 127 could be negative and would not give two digits.
    return fmt::format("\\x{:02x}", static_cast<unsigned char>(character));
}

std::regex Bracketed(char start, std::string_view inside, char end) {
    return std::regex(fmt::format("{}{}{}", Literal(start), inside, Literal(end)));
}

std::string WithControlName(const std::string& text, char start, char end, std::string_view before,
                            std::string_view after) {
    // IsInitialized is asked first because Instance would search the scene, and could still come
    // back empty.
    if (!CrossPlatformInput::IsInitialized() || text.find(start) == text.npos || text.find(end) == text.npos) return {};
    const std::string control =
        CrossPlatformInput::Instance()->ReadableControlOf(Tools::RegexBetween(text, start, end));
    return Tools::RegexReplace(text, start, end, fmt::format("{}{}{}", before, control, after));
}

std::string Capitalised(std::string_view word) {
    // A word in capitals, such as HUD, is kept, while hELLO becomes Hello.
    if (word.empty() || word == ToUpper(word)) return std::string(word);
    std::string first;
    // Takes the first character off word, so that the next line lowers only the rest. It is a
    // whole character, not a byte, so an accented initial is not split.
    AppendCharacter(first, PopCharacter(word));
    return ToUpper(first) + ToLower(word);
}

}  // namespace

std::string Tools::GetBetween(std::string_view text, char start, char end) {
    // Either character cuts, in whichever order they come: both a[b]c and a]b[c give b.
    const std::vector<std::string_view> pieces = Split(text, std::string{start, end});
    return pieces.size() > 1 ? std::string(pieces[1]) : "";
}

bool Tools::ContainsChar(std::string_view text, char32_t letter) {
    while (!text.empty()) {
        // The answer is settled at the first match: a digit that is found still gives false,
        // because it is not a letter.
        if (PopCharacter(text) == letter) return IsLetter(letter);
    }
    return false;
}

std::string Tools::TitleCase(std::string_view text) {
    std::string titled, word;
    while (!text.empty()) {
        const char32_t character = PopCharacter(text);
        // An apostrophe inside a word belongs to it, so don't becomes Don't and not Don'T. One
        // before a word counts as a separator.
        const bool inWord = IsLetter(character) || (character == U'\'' && !word.empty());
        // The finished word has to go out before the character that ended it, and exchange leaves
        // word empty for the next one.
        if (!inWord) titled += Capitalised(std::exchange(word, {}));
        AppendCharacter(inWord ? word : titled, character);
    }
    // A text that ends in a letter still has its last word waiting here.
    return titled + Capitalised(word);
}

std::string Tools::RegexBetween(const std::string& text, char start, char end) {
    const std::vector<std::string> groups = RegexBetweens(text, start, end);
    return groups.empty() ? text : groups.front();
}

std::vector<std::string> Tools::RegexBetweens(const std::string& text, char start, char end) {
    // The lazy group stops at the nearest end, so [a] [b] gives a and b instead of one long match.
    // The pattern is a named variable because the iterators refer to it while the list is filled.
    const std::regex pattern = Bracketed(start, "(.*?)", end);
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

bool Tools::RegexMatch(const std::string& text, char start, char end, std::string_view tag) {
    return std::regex_search(text, Bracketed(start, tag, end));
}

bool Tools::RegexMatchWord(const std::string& text, std::string_view word) {
    // The word boundaries let use match in "Use it" but not in "used".
    return std::regex_search(text, std::regex(fmt::format(R"(\b{}\b)", word), std::regex::icase));
}

std::string Tools::RegexReplace(const std::string& text, char start, char end, std::string_view replacement) {
    // The inside needs at least one character that is not the end, so [a] and [b] are replaced
    // separately and an empty [] stays.
    return RegexReplaceTag(text, start, end, fmt::format("[^{}]+", Literal(end)), replacement);
}

std::string Tools::RegexReplaceTag(const std::string& text, char start, char end, std::string_view tag,
                                   std::string_view replacement) {
    // A dollar sign in a replacement would be read as a reference to a group, so each is doubled:
    // $5 goes in as $$5 and comes out as $5. The delimiters are part of the match and vanish with
    // it.
    return std::regex_replace(text, Bracketed(start, tag, end), ReplaceAll(replacement, "$", "$$"));
}

std::string Tools::ReplacePart(std::string_view text, char start, char end, std::string_view replacement) {
    const size_t first = text.find(start);
    // The search for the end starts after the first delimiter, so both may be the same character.
    const size_t last = first == text.npos ? first : text.find(end, first + 1);
    if (last == text.npos) return std::string(text);
    // With x as the replacement, "[a] b [a] [c]" becomes "x b x [c]": only copies of the first
    // part change.
    return ReplaceAll(text, text.substr(first, last - first + 1), replacement);
}

std::string Tools::GetStringWithInput(const std::string& text, char start, char end) {
    return WithControlName(text, start, end, "", "");
}

std::string Tools::GetStringWithInput(const std::string& text, char start, char end, char before, char after) {
    // Each character is passed as a view of length one, which stays valid because the parameters
    // outlive the call.
    return WithControlName(text, start, end, {&before, 1}, {&after, 1});
}

std::string Tools::EncodeBase64Short(std::string_view bytes) {
    std::string text = EncodeBase64(bytes);
    std::ranges::replace(text, '/', '_');
    std::ranges::replace(text, '+', '-');
    std::erase(text, '=');
    return text;
}

Result<std::string> Tools::DecodeBase64Short(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '_', '/');
    std::ranges::replace(standard, '-', '+');
    // Restores the padding that encoding removed: two left over characters get two signs, so QQ
    // becomes QQ==, and three get one. A remainder of one fits no encoded text and is passed on as
    // it is.
    if (const size_t rest = standard.size() % 4; rest > 1) standard.append(4 - rest, '=');
    return DecodeBase64(standard);
}

}  // namespace Vantor::Utility
