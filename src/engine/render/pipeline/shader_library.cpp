/*
 * Builds shader programs on demand and keeps them by vertex name, fragment name, feature bits and
 * pass. On a miss, Find puts the same macros before both sources, fills in their includes and
 * makes the program. Programs are held by pointer and not removed, so a returned reference lasts
 * as long as the library.
 */
#include "engine/render/pipeline/shader_library.h"

#include <array>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

/// In the order of the feature bits.
constexpr std::array featureMacros{"SKINNED",  "NORMAL_MAP", "EMISSION_MAP", "UNLIT",      "CUTOUT",   "TRANSPARENT",
                                   "ADDITIVE", "SUN",        "BLOOM",        "ABERRATION", "BACKDROP", "TINTED"};
constexpr int deepestInclude = 4;

// Features 5 with pass 1 defines PASS as 1, then SKINNED and EMISSION_MAP. GLSL wants #version
// first, so shader files must leave it out.
std::string Preamble(std::uint32_t features, int pass) {
    std::string text = fmt::format("#version 330 core\n#define PASS {}\n", pass);
    for (size_t bit = 0; bit < featureMacros.size(); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {} 1\n", featureMacros[bit]);
    }
    return text;
}

/// The text of a shader file with its includes filled in.
std::string ReadSource(const std::string& name, int depth = 0) {
    const Path file = Assets::Get().PathOf("shaders/" + name);
    // Four levels of includes below the first file are allowed. A file that includes itself ends
    // here at the fifth, as does any longer chain.
    if (depth > deepestInclude) throw ContentError(file.string(), "includes itself");
    const Result<std::string> text = ReadFile(file);
    if (!text) throw ContentError(text.Reason());
    std::string source;
    for (const std::string_view line : Split(*text, "\n")) {
        // The directive must start its line. Names are looked up from shaders/, even in a nested
        // include.
        if (line.starts_with("#include \"")) {
            source += ReadSource(std::string(Split(line, "\"")[1]), depth + 1);
        } else {
            source.append(line).push_back('\n');
        }
    }
    return source;
}

}  // namespace

gpu::Program& ShaderLibrary::Find(std::string_view vertex, std::string_view fragment, std::uint32_t features,
                                  int pass) {
    const auto found = programs.find(std::tuple(vertex, fragment, features, pass));
    if (found != programs.end()) return *found->second;

    const std::string preamble = Preamble(features, pass);
    const std::string vertexSource = preamble + ReadSource(fmt::format("{}.vert", vertex));
    const std::string fragmentSource = preamble + ReadSource(fmt::format("{}.frag", fragment));
    try {
        auto program = std::make_unique<gpu::Program>(vertexSource, fragmentSource);
        // A program that fails to build is not stored, so the next call tries again.
        return *programs.emplace(std::tuple(vertex, fragment, features, pass), std::move(program)).first->second;
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("shaders/{}.vert with shaders/{}.frag", vertex, fragment), error.what());
    }
}

}  // namespace engine
