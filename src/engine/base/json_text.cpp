#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper than any honest file, and shallow enough to walk by recursion.
constexpr int deepestNesting = 128;

/// Builds a document as the library's own parser does, refuses deep nesting, and gives every failure its place.
class Reader : public nlohmann::detail::json_sax_dom_parser<Document> {
public:
    Reader(Document& document, std::string_view text) : json_sax_dom_parser(document), text(text) {}

    bool start_object(std::size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
    bool end_object() {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
    bool end_array() {
        --depth;
        return json_sax_dom_parser::end_array();
    }

    /// `position` counts the characters read, up to and including the one that failed.
    template <class Error>
    bool parse_error(std::size_t position, const std::string&, const Error& error) {
        const std::string_view message = error.what();  // "[json.exception.kind.id] what went wrong"
        reason = message.substr(message.find(' ') + 1);
        // The library places its syntax errors itself.
        if (!std::is_same_v<Error, nlohmann::detail::parse_error>) reason = Place(position) + reason;
        return false;
    }

    const std::string& Reason() const { return reason; }

private:
    bool Deeper() {
        if (++depth <= deepestNesting) return true;
        reason = "nested too deeply";
        return false;
    }

    std::string Place(std::size_t position) const {
        const std::string_view before = text.substr(0, position);
        const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
        return fmt::format("at line {}, column {}: ", std::ranges::count(before, '\n') + 1, before.size() - lineStart);
    }

    std::string_view text;
    int depth = 0;
    std::string reason;
};

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>()))
        return document.get<double>();
    if (document.is_number_integer()) return document.get<int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json array = Json::Array();
        for (const Document& item : document) array.Append(FromDocument(item));
        return array;
    }
    if (document.is_object()) {
        Json object = Json::Object();
        for (const auto& [key, value] : document.items()) object.Set(key, FromDocument(value));
        return object;
    }
    return {};
}

/// Writes text that the parser reads back: two spaces a level when indented, reals in the JSON library's own digits,
/// and each malformed byte of UTF-8 as a replacement character.
class Printer {
public:
    Printer(std::string& text, Json::Layout layout) : text(text), indented(layout == Json::Layout::Indented) {}

    void Value(const Json& json, int depth) {
        switch (json.GetKind()) {
            case Json::Kind::Null: text += "null"; break;
            case Json::Kind::Bool: text += *json.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: Integer(*json.AsInteger()); break;
            case Json::Kind::Real: Real(*json.AsNumber()); break;
            case Json::Kind::Text: Quoted(*json.AsText()); break;
            case Json::Kind::Array:
                Nested('[', json.Items(), ']', depth, [this, depth](const Json& item) { Value(item, depth + 1); });
                break;
            case Json::Kind::Object:
                Nested('{', json.Members(), '}', depth, [this, depth](const Json::Member& member) {
                    Quoted(member.key);
                    text += indented ? ": " : ":";
                    Value(member.value, depth + 1);
                });
                break;
        }
    }

private:
    static constexpr size_t indentStep = 2;

    template <class T>
    void Nested(char open, std::span<const T> entries, char close, int depth, const auto& entry) {
        text += open;
        for (const T& each : entries) {
            if (&each != entries.data()) text += ',';
            NewLine(depth + 1);
            entry(each);
        }
        if (!entries.empty()) NewLine(depth);
        text += close;
    }

    void NewLine(int depth) {
        if (!indented) return;
        text += '\n';
        text.append(static_cast<size_t>(depth) * indentStep, ' ');
    }

    void Integer(int64_t number) {
        char digits[24];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    }

    /// The library's digits are not always the shortest (0.5017567000000001 for the float 0.5017567), and a saved
    /// game's text keeps them so that it stays the same from one version to the next.
    void Real(double number) {
        if (!std::isfinite(number)) {
            text += "null";
            return;
        }
        char digits[64];
        text.append(digits, nlohmann::detail::to_chars(std::begin(digits), std::end(digits), number));
    }

    void Quoted(std::string_view value) {
        text += '"';
        while (!value.empty()) {
            if (static_cast<unsigned char>(value.front()) < 0x80) {
                Escaped(value.front());
                value.remove_prefix(1);
            } else {
                AppendCharacter(text, PopCharacter(value));
            }
        }
        text += '"';
    }

    void Escaped(char letter) {
        switch (letter) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\f': text += "\\f"; break;
            case '\r': text += "\\r"; break;
            default:
                if (static_cast<unsigned char>(letter) >= 0x20) {
                    text += letter;
                    break;
                }
                constexpr std::string_view hex = "0123456789abcdef";
                const char escape[] = {'\\', 'u', '0', '0', hex[letter >> 4], hex[letter & 0xf]};
                text.append(std::begin(escape), std::end(escape));
        }
    }

    std::string& text;
    bool indented;
};

}  // namespace

Result<Json> Json::Parse(std::string_view text) {
    Document document;
    Reader reader(document, text);
    if (!Document::sax_parse(text, &reader)) return Failure{reader.Reason()};
    return FromDocument(document);
}

void Json::PrintInto(std::string& text, Layout layout) const {
    text.clear();
    Printer(text, layout).Value(*this, 0);
}

std::string Json::Print(Layout layout) const {
    std::string text;
    PrintInto(text, layout);
    return text;
}

}  // namespace engine
