#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include "engine/base/maths.h"

namespace engine::gpu {

/// A vertex and a fragment shader with the values of their uniforms, which persist between draws.
/// Setting a uniform that neither shader has does nothing.
class Program {
public:
    /// Throws std::runtime_error with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();

    /// Fills a float, vector or array uniform from its start; what does not fit is dropped.
    void Set(std::string_view name, std::span<const Vec4> values);
    void Set(std::string_view name, Vec4 value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, float value) { Set(name, Vec4(value)); }
    void Set(std::string_view name, const Mat4& value) { Set(name, std::span(&value[0], 4)); }

    /// The names of the program's textures, in the order of their texture units.
    const std::vector<std::string>& Samplers() const { return samplers; }

private:
    friend class Device;

    struct Stage {
        Ogre::HighLevelGpuProgramPtr shader;
        Ogre::GpuProgramParametersPtr values;
    };

    void FindUniforms(const Stage& stage);

    Stage vertex;
    Stage fragment;
    std::multimap<std::string, std::span<float>, std::less<>> uniforms;
    std::vector<std::string> samplers;
};

}  // namespace engine::gpu
