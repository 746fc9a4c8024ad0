#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace engine {

template <class T>
class Type;

/// How a surface looks. As properties, "_MainTex" is `albedo`, "_Color" is `color` and "_EmissionColor" is `emission`;
/// any other property is the shader's uniform of that name.
struct Material {
    enum class Blend { Opaque, Cutout, Alpha, Additive };

    /// Without this keyword a material does not glow, whatever its `emission`.
    static constexpr std::string_view emissionKeyword = "_EMISSION";

    static void Describe(Type<Material>& type);

    bool IsBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    bool operator==(const Material&) const = default;

    bool HasProperty(std::string_view name) const;
    /// A property that it does not have reads as zero or none.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, Asset<Texture> texture);

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);

    std::string shader = "surface";  ///< A fragment shader in assets/shaders.
    Asset<Texture> albedo;
    Asset<Texture> normal;  ///< Green points up.
    Asset<Texture> emissionMap;
    Color color;
    Color emission = colors::black;
    float emissionStrength = 2;
    float roughness = 0.8f;
    float metallic = 0;
    Vec2 tiling{1};
    Vec2 offset;  ///< From the textures' top left, so the rows of a sprite sheet count downward.
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool unlit = false;
    std::vector<std::string> keywords;
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, Asset<Texture>, std::less<>> textures;

private:
    void CheckShader();
    Vec4 GetVector(std::string_view name) const;
};

}  // namespace engine
