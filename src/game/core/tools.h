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
    /// Words in capitals stay as they are.
    static std::string TitleCase(std::string_view text);

    /// What stands between the first pair of these brackets, or else the whole text.
    static std::string RegexBetween(const std::string& text, char start, char end);
    static std::vector<std::string> RegexBetweens(const std::string& text, char start, char end);
    /// `tag` is a pattern; `replacement` is plain text.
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

    /// Of the heaviest layer.
    static Asset<Texture> TerrainPosToTex(const TerrainView& terrain, Vec3 position);
};

}  // namespace Vantor::Utility
