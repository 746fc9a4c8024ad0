#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/gpu/program.h"

namespace engine {

/// Macros that choose a variant of a shader. They combine as bits.
namespace feature {
enum : std::uint32_t {
    skinned = 1 << 0,
    normalMap = 1 << 1,
    emissionMap = 1 << 2,
    unlit = 1 << 3,
    cutout = 1 << 4,
    transparent = 1 << 5,
    additive = 1 << 6,
    sun = 1 << 7,
    bloom = 1 << 8,
    aberration = 1 << 9,
    backdrop = 1 << 10,
    tinted = 1 << 11,
};
}

/// Compiles the programs in assets/shaders when they are first needed.
class ShaderLibrary {
public:
    /// Pairs <vertex>.vert with <fragment>.frag. Throws ContentError.
    gpu::Program& Find(std::string_view vertex, std::string_view fragment, std::uint32_t features = 0, int pass = 0);

private:
    using Key = std::tuple<std::string_view, std::string_view, std::uint32_t, int>;

    /// Lets a key of views find one of strings, so that a lookup makes no strings. Not std::less<>: clang 14 cannot
    /// compare the two kinds of tuple.
    struct Order {
        using is_transparent = void;
        bool operator()(const auto& a, const auto& b) const { return Key(a) < Key(b); }
    };

    std::map<std::tuple<std::string, std::string, std::uint32_t, int>, std::unique_ptr<gpu::Program>, Order> programs;
};

}  // namespace engine
