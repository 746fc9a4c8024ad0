/*
 * Compiles a pair of GLSL shaders through OGRE and lets their uniforms be set by name. The
 * constructor compiles both stages, creates their parameters and has FindUniforms note where each
 * float uniform lies in them. Set then writes straight into that memory, so the spans are good
 * only as long as the stages keep their parameters.
 */
#include "engine/render/gpu/program.h"

#include <algorithm>
#include <stdexcept>

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreLogManager.h>

namespace engine::gpu {
namespace {

/// Collects what OGRE logs while it lives, because that is the only place where compiler errors go.
class LogCapture : public Ogre::LogListener {
public:
    LogCapture() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogCapture() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override {
        text += message;
    }

    std::string text;
};

Ogre::HighLevelGpuProgramPtr Compile(const std::string& source, Ogre::GpuProgramType type) {
    static unsigned count = 0;
    auto shader = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram("shader" + std::to_string(count++),
                                                                                 Ogre::RGN_DEFAULT, "glsl", type);
    // Must be listening before load, which is where the shader is compiled; its text becomes the
    // exception's message.
    LogCapture log;
    shader->setSource(source);
    shader->setParameter("column_major_matrices", "false");  // Means "do not transpose": ours are in GL's order.
    shader->load();
    if (shader->hasCompileError()) throw std::runtime_error(log.text);
    return shader;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    vertex.shader = Compile(vertexSource, Ogre::GPT_VERTEX_PROGRAM);
    fragment.shader = Compile(fragmentSource, Ogre::GPT_FRAGMENT_PROGRAM);
    for (Stage* stage : {&vertex, &fragment}) {
        stage->values = stage->shader->createParameters();
        if (stage->values->hasNamedParameters()) FindUniforms(*stage);
    }
}

Program::~Program() = default;

// Samplers get texture units in the order found, vertex stage first, and a sampler's unit is its
// index in `samplers`. Uniforms that are neither samplers nor floats are not noted, so Set passes
// over them.
void Program::FindUniforms(const Stage& stage) {
    for (const auto& [name, uniform] : stage.values->getConstantDefinitions().map) {
        if (uniform.isSampler()) {
            stage.values->setNamedConstant(name, static_cast<int>(samplers.size()));
            samplers.push_back(name);
        } else if (uniform.isFloat()) {
            float* first = stage.values->getFloatPointer(uniform.physicalIndex);
            // Counted in floats: an array of three vec4 spans 4 * 3 = 12.
            uniforms.emplace(name, std::span(first, uniform.elementSize * uniform.arraySize));
        }
    }
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    if (values.empty()) return;
    // A uniform that both shaders declare has two entries, one in each stage's parameters, and
    // both must be written.
    for (auto [entry, end] = uniforms.equal_range(name); entry != end; ++entry) {
        const std::span<float> uniform = entry->second;
        // The smaller count wins: one Vec4 given to a float uniform copies min(4, 1) = 1 value,
        // its x.
        std::copy_n(&values.front().x, std::min(values.size() * 4, uniform.size()), uniform.begin());
    }
}

}  // namespace engine::gpu
