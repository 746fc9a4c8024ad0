#include <algorithm>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"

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

Document ToDocument(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return *json.AsBool();
        case Json::Kind::Integer: return *json.AsInteger();
        case Json::Kind::Real: return *json.AsNumber();
        case Json::Kind::Text: return *json.AsText();
        case Json::Kind::Array: {
            Document array = Document::array();
            for (const Json& item : json.Items()) array.push_back(ToDocument(item));
            return array;
        }
        case Json::Kind::Object: {
            Document object = Document::object();
            for (const auto& [key, value] : json.Members()) object[key] = ToDocument(value);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

Result<Json> Json::Parse(std::string_view text) {
    Document document;
    Reader reader(document, text);
    if (!Document::sax_parse(text, &reader)) return Failure{reader.Reason()};
    return FromDocument(document);
}

std::string Json::Print(Layout layout) const {
    const int indent = layout == Layout::Indented ? 2 : -1;
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace engine
