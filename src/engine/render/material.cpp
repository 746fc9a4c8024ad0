/*
 * Stores a material's properties and checks them when it is read from a file. Three property names
 * lead to fields of their own, and other names go to the `values` and `textures` maps, which grow
 * as names are set. Floats, vectors and colours share `values` as Vec4, so a property written as
 * one kind can be read as another.
 */
#include "engine/render/material.h"

#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr std::string_view albedoProperty = "_MainTex";
constexpr std::string_view colorProperty = "_Color";
constexpr std::string_view emissionProperty = "_EmissionColor";

using Floats = std::map<std::string, float>;

Floats FloatsOf(const Material& material) {
    Floats floats;
    // Only x passes through the "floats" field, so a vector or colour in `values` comes out as its
    // first number.
    for (const auto& [name, value] : material.values) floats[name] = value.x;
    return floats;
}

void SetFloats(Material& material, const Floats& floats) {
    // Nothing is cleared first, so values whose names are not listed stay as they are.
    for (const auto& [name, value] : floats) material.SetFloat(name, value);
}

/// Copies the name only when it is new, since properties are set every frame.
template <class Map>
typename Map::mapped_type& Entry(Map& map, std::string_view name) {
    // Both maps compare with std::less<>, which lets a string_view be looked up without building a
    // string.
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader);
    type.Field("albedo", &Material::albedo);
    type.Field("normal", &Material::normal);
    type.Field("emissionMap", &Material::emissionMap);
    type.Field("color", &Material::color);
    type.Field("emission", &Material::emission);
    type.Field("emissionStrength", &Material::emissionStrength);
    type.Field("roughness", &Material::roughness);
    type.Field("metallic", &Material::metallic);
    type.Field("tiling", &Material::tiling);
    type.Field("offset", &Material::offset);
    type.Field("blend", &Material::blend);
    type.Field("doubleSided", &Material::doubleSided);
    type.Field("unlit", &Material::unlit);
    type.Field("keywords", &Material::keywords);
    type.Field("floats", FloatsOf, SetFloats);
    type.AfterRead(&Material::CheckShader);
}

/// Shaders are compiled only in a window, and a misspelt one should not wait for that.
void Material::CheckShader() {
    const std::string file = "shaders/" + shader + ".frag";
    if (!Assets::Get().Exists(file)) throw ContentError("there is no " + file);
}

bool Material::HasProperty(std::string_view name) const {
    // The three names with fields of their own count as present even when no albedo texture is
    // set.
    return name == albedoProperty || name == colorProperty || name == emissionProperty || values.contains(name) ||
           textures.contains(name);
}

// Looks in `values` alone, so GetColor has to sort out the names that live in fields before it
// calls this.
Vec4 Material::GetVector(std::string_view name) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    if (name == colorProperty) return color;
    if (name == emissionProperty) return emission;
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Entry(values, name) = value;
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == colorProperty) {
        color = value;
    } else if (name == emissionProperty) {
        emission = value;
    } else {
        SetVector(name, {value.r, value.g, value.b, value.a});
    }
}

// An empty texture is stored like any other, so HasProperty still finds the name afterwards.
void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
    (name == albedoProperty ? albedo : Entry(textures, name)) = std::move(texture);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (!on) {
        // Removes repeats too, which a list read from a file may contain.
        std::erase(keywords, keyword);
    } else if (!HasKeyword(keyword)) {
        // Keywords stay in the order they were switched on, and operator== compares that order:
        // the same two switched on the other way round make an unequal material.
        keywords.emplace_back(keyword);
    }
}

}  // namespace engine
