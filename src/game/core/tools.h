#pragma once

#include "engine/base/errors.h"
#include "game/prelude.h"

struct SaveableDataPair;

namespace engine {
class TerrainView;
}

namespace Vantor::Utility {

enum class FilePath { GameDataPath, DocumentsPath };

class Tools {
public:
    /// Searches the scene for the first live camera tagged "MainCamera": keep the result.
    static Ref<engine::Camera> MainCamera();
    static bool CompareLayer(LayerMask mask, Layer layer) { return mask.Has(layer); }
    static std::string GameObjectPath(const SceneObject& object) { return object.FullPath(); }

    /// Strictly between x and y.
    static bool IsInRange(Vec2 range, float value) { return value > range.x && value < range.y; }
    static Vec3 Clamp(Vec3 vector, float min, float max);
    /// Takes at most one turn off an angle beyond a whole turn.
    static float FixAngle(float angle);
    /// Whole degrees from the object's forward direction to the point, positive to its right.
    static int RealSignedAngle(const SceneObject& object, Vec3 point);

    static float Random(Vec2 range);
    /// In these two `max` counts the candidates from `min`.
    static std::vector<int> RandomList(int min, int max, int count);
    static int RandomUnique(int min, int max, int last);

    /// Empty without a clip.
    static Ref<SoundSource> PlayOneShot2D(Vec3 position, const Asset<AudioClip>& clip, float volume = 1);
    static Ref<SoundSource> PlayOneShot3D(Vec3 position, const Asset<AudioClip>& clip, float volume = 1);

    /// The second piece of the text cut at both characters; empty when it has neither.
    static std::string GetBetween(std::string_view text, char start, char end);
    /// Only letters count.
    static bool ContainsChar(std::string_view text, char32_t letter);
    /// Anywhere but in the first place.
    static bool ContainsAnyCase(std::string_view haystack, char needle) {
        return haystack.find(needle, 1) != haystack.npos;
    }
    /// Words in capitals stay as they are.
    static std::string TitleCase(std::string_view text);

    /// What stands between the first pair of these brackets, or else the whole text.
    static std::string RegexBetween(const std::string& text, char start, char end);
    static std::vector<std::string> RegexBetweens(const std::string& text, char start, char end);
    /// `tag` and `word` are patterns; `replacement` is plain text.
    static bool RegexMatch(const std::string& text, char start, char end, std::string_view tag);
    static bool RegexMatchWord(const std::string& text, std::string_view word);
    static std::string RegexReplace(const std::string& text, char start, char end, std::string_view replacement);
    static std::string RegexReplaceTag(const std::string& text, char start, char end, std::string_view tag,
                                       std::string_view replacement);
    /// Replaces the first bracketed part wherever it occurs. A text without one stays as it is.
    static std::string ReplacePart(std::string_view text, char start, char end, std::string_view replacement);

    /// Puts the name of the control bound to the first bracketed action in place of every bracketed part. Empty for
    /// a text without brackets, and until someone has found the input service.
    static std::string GetStringWithInput(const std::string& text, char start, char end);
    static std::string GetStringWithInput(const std::string& text, char start, char end, char before, char after);

    /// Ends with a slash, unless it is the `root` of its kind.
    static std::string GetFolderPath(FilePath path, bool root = false);

    /// With the alphabet that is safe in addresses, and no padding.
    static std::string EncodeBase64Short(std::string_view bytes);
    static Result<std::string> DecodeBase64Short(std::string_view text);

    /// The blocks of the object's own components, under fresh keys. Logs when there are none.
    static std::vector<SaveableDataPair> GetSaveables(const SceneObject& object);

    static std::vector<float> TerrainTextureMix(const TerrainView& terrain, Vec3 position);
    /// Of the heaviest layer.
    static Asset<Texture> TerrainPosToTex(const TerrainView& terrain, Vec3 position);
};

}  // namespace Vantor::Utility
