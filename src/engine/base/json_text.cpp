#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper than any honest file, and shallow enough to walk by recursion.
constexpr int deepestNesting = 128;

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
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > deepestNesting) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();  // "[json.exception.kind.id] what went wrong"
        return Failure{std::string(message.substr(message.find(' ') + 1))};
    } catch (const std::length_error& error) {
        return Failure{error.what()};
    }
}

std::string Json::Print(Layout layout) const {
    const int indent = layout == Layout::Indented ? 2 : -1;
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace engine
