#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace engine {
namespace {

using Document = nlohmann::json;

/// Deeper than any honest file, and shallow enough to walk by recursion.
constexpr int deepestNesting = 128;

}  // namespace

/// Builds a value from the library's reading of the text, refuses deep nesting, and gives every failure its place. A
/// key that comes again keeps its first place and takes its last value. Each member is placed in constant time, so
/// reading costs time in proportion to the text, however many members an object has.
class JsonBuilder {
public:
    JsonBuilder(Json& root, std::string_view text) : root(root), text(text) {}

    bool null() { return Put(Json()); }
    bool boolean(bool flag) { return Put(Json(flag)); }
    bool number_integer(int64_t number) { return Put(Json(number)); }
    bool number_unsigned(uint64_t number) {
        return Put(std::in_range<int64_t>(number) ? Json(static_cast<int64_t>(number))
                                                  : Json(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) { return Put(Json(number)); }
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    /// JSON text holds none.
    bool binary(Document::binary_t&) { return false; }

    bool start_object(std::size_t) { return Begin(Json::Kind::Object); }
    bool key(std::string& key) {
        OpenValue& object = open.back();
        if (object.value->used >= indexFrom && object.index.empty()) {
            for (size_t i = 0; i < object.value->used; ++i) object.index.emplace(object.value->members[i].key, i);
        }
        next = Existing(object, key);
        if (next) return true;
        if (!object.index.empty()) object.index.emplace(key, object.value->used);
        next = &object.value->NextMember(key);
        return true;
    }
    bool end_object() { return End(); }
    bool start_array(std::size_t) { return Begin(Json::Kind::Array); }
    bool end_array() { return End(); }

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
    /// Below this many members a key is looked for among them; from there on, in an index.
    static constexpr size_t indexFrom = 16;

    struct OpenValue {
        Json* value;
        std::unordered_map<std::string, size_t> index;
    };

    static Json* Existing(OpenValue& object, const std::string& key) {
        if (object.index.empty()) return object.value->Find(key);
        const auto found = object.index.find(key);
        return found == object.index.end() ? nullptr : &object.value->members[found->second].value;
    }

    /// Where the next value goes.
    Json& Next() {
        if (open.empty()) return root;
        if (open.back().value->IsArray()) return open.back().value->NextItem();
        return *std::exchange(next, nullptr);
    }

    bool Put(Json value) {
        Next() = std::move(value);
        return true;
    }

    bool Begin(Json::Kind kind) {
        if (open.size() >= deepestNesting) {
            reason = "nested too deeply";
            return false;
        }
        Json& value = Next();
        value = kind == Json::Kind::Object ? Json::Object() : Json::Array();
        open.push_back({&value, {}});
        return true;
    }

    bool End() {
        open.pop_back();
        return true;
    }

    std::string Place(std::size_t position) const {
        const std::string_view before = text.substr(0, position);
        const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
        return fmt::format("at line {}, column {}: ", std::ranges::count(before, '\n') + 1, before.size() - lineStart);
    }

    Json& root;
    std::string_view text;
    std::vector<OpenValue> open;
    Json* next = nullptr;
    std::string reason;
};

namespace {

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
    Json value;
    JsonBuilder builder(value, text);
    if (!Document::sax_parse(text, &builder)) return Failure{builder.Reason()};
    return value;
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
