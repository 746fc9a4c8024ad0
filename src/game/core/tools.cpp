/*
 * Collects stateless helpers for angles, random draws, one-shot sounds, folders, save blocks and
 * terrain layers. The operations share no data of their own and can be called in any order. What
 * they need from outside, such as tagged objects, folders or terrain weights, is looked up anew on
 * each call.
 */
#include "game/core/tools.h"

#include <numeric>

#include "engine/audio/sound_source.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/terrain_view.h"
#include "engine/scene/world.h"
#include "game/save/saveable_data_pair.h"

namespace Vantor::Utility {

Ref<engine::Camera> Tools::MainCamera() {
    // Several objects may carry the tag, so those without a camera or with a disabled one are
    // passed over.
    for (const Ref<SceneObject> object : FindTagged("MainCamera")) {
        if (const Ref<engine::Camera> camera = object->Find<engine::Camera>(); camera && camera->IsEnabled())
            return camera;
    }
    return {};
}

Vec3 Tools::Clamp(Vec3 vector, float min, float max) {
    return {engine::Clamp(vector.x, min, max), engine::Clamp(vector.y, min, max), engine::Clamp(vector.z, min, max)};
}

// Exactly 360 and -360 stay as they are; 370 becomes 10, and 800 becomes 440.
float Tools::FixAngle(float angle) {
    if (angle < -360) return angle + 360;
    if (angle > 360) return angle - 360;
    return angle;
}

int Tools::RealSignedAngle(const SceneObject& object, Vec3 point) {
    const Vec3 local = object.PointToLocal(point);
    // Sideways comes before forward in the arguments, so straight ahead is 0: a local point (1, 0,
    // 1) gives 45 and (-1, 0, 0) gives -90. Height plays no part.
    return RoundToInt(Degrees(std::atan2(local.x, local.z)));
}

float Tools::Random(Vec2 range) {
    return RandomFloat(range.x, range.y);
}

std::vector<int> Tools::RandomList(int min, int max, int count) {
    std::vector<int> candidates(std::max(max, 0));
    std::iota(candidates.begin(), candidates.end(), min);
    // Shuffles in place: each element swaps with one at or before its own position, since the
    // upper bound of RandomInt is excluded. The whole list is shuffled before it is cut, so with
    // min 5, max 3 and count 2 any two of 5, 6 and 7 can remain.
    for (int i = 1; i < max; ++i) std::swap(candidates[i], candidates[RandomInt(0, i + 1)]);
    // A count beyond the candidates gives all of them, and a negative one gives none.
    candidates.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(candidates)));
    return candidates;
}

int Tools::RandomUnique(int min, int max, int last) {
    if (min + 1 >= max) return min;
    const bool lastIsCandidate = last >= min && last < min + max;
    // Draws from one candidate fewer and shifts results from last upwards by one, which skips last
    // without drawing again. With min 0, max 4 and last 1, a draw of 0, 1 or 2 becomes 0, 2 or 3.
    // When last is no candidate, all four can come.
    const int drawn = RandomInt(min, min + max - lastIsCandidate);
    return lastIsCandidate && drawn >= last ? drawn + 1 : drawn;
}

Ref<SoundSource> Tools::PlayOneShot2D(Vec3 position, const Asset<AudioClip>& clip, float volume) {
    constexpr float flat = 0;
    return PlayAt(clip, position, volume, flat);
}

Ref<SoundSource> Tools::PlayOneShot3D(Vec3 position, const Asset<AudioClip>& clip, float volume) {
    return PlayAt(clip, position, volume);
}

std::string Tools::GetFolderPath(FilePath path, bool root) {
    const Folders& folders = Folders::Get();
    // The slash at the end of the appended name survives the join and gives the path its final
    // slash.
    if (path == FilePath::DocumentsPath) return root ? folders.documents : folders.documents / "Duskard/";
    return root ? folders.persistent : folders.data / "Data/";
}

std::vector<SaveableDataPair> Tools::GetSaveables(const SceneObject& object) {
    std::vector<SaveableDataPair> pairs = SaveableDataPair::Collect(object);
    // Keys are drawn anew on every call, so a caller that wants to find a block again has to keep
    // the pairs it got.
    for (SaveableDataPair& pair : pairs) pair.SetKey({RandomBits(), RandomBits()});
    if (pairs.empty()) LogError("There are no saveables in specified object!");
    return pairs;
}

std::vector<float> Tools::TerrainTextureMix(const TerrainView& terrain, Vec3 position) {
    const Vec4 weights = terrain.WeightsAt(position);
    // The weights come as a Vec4, so this relies on a terrain having at most four layers.
    std::vector<float> mix(terrain.LayerCount());
    for (int layer = 0; layer < terrain.LayerCount(); ++layer) mix[layer] = weights[layer];
    return mix;
}

Asset<Texture> Tools::TerrainPosToTex(const TerrainView& terrain, Vec3 position) {
    const Vec4 weights = terrain.WeightsAt(position);
    int heaviest = 0;
    for (int layer = 1; layer < terrain.LayerCount(); ++layer) {
        // The comparison is strict, so on a tie the lower layer wins: weights of 0.5 and 0.5 give
        // layer 0.
        if (weights[layer] > weights[heaviest]) heaviest = layer;
    }
    return terrain.LayerTexture(heaviest);
}

}  // namespace Vantor::Utility
