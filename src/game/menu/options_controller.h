#pragma once

#include "game/core/singleton.h"
#include "game/input/controls.h"

class DropdownLink;
class JsonHandler;
class OptionBehaviour;

namespace engine {
class UiDropdown;
}

namespace Vantor::Game::Options {

/// Holds the game's options: shows them in the menu's widgets, applies them to the engine, and keeps them in the file
/// of the `JsonHandler` on its object. Keyboard and pad each have their own list.
class OptionsController : public Singleton<OptionsController> {
public:
    static constexpr std::string_view OPTIONS_PC_PREFIX = "settings_pc";
    static constexpr std::string_view OPTIONS_CONSOLE_PREFIX = "settings_console";

    enum class OptionType {
        Custom,  ///< Only kept in the file, for other components to read.
        Volume,
        PostBloom,
        PostGrain,
        PostMotionBlur,
        PostAmbient,
        Resolution,
        Fullscreen,
        Antialiasing,
        TextureQuality,
        ShadowResolution,
        ShadowDistance,
        VSync,
    };

    struct OptionObject {
        std::string Prefix;  ///< Its key in the file, in lower case there.
        Ref<OptionBehaviour> Instance;
        OptionType Option = OptionType::Custom;
        std::string DefaultValue;  ///< Of a custom option.
        bool IsChanged = false;    ///< Since the last apply.

        static void Describe(Type<OptionObject>& type);
    };

    struct OptionSection {
        std::string Section;
        std::vector<OptionObject> OptionObjects;

        static void Describe(Type<OptionSection>& type);
    };

    struct ScreenResolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;

        static void Describe(Type<ScreenResolution>& type);
        bool operator==(const ScreenResolution& other) const { return width == other.width && height == other.height; }
    };

    std::vector<OptionSection> GameOptionsPC, GameOptionsConsole;
    Ref<PostVolume> postProcessing;  ///< By default that of the player's main camera.
    Ref<UiDropdown> ResolutionDrop;
    Ref<DropdownLink> GameQuality;
    bool showRefreshRate = false;

    static void Describe(Type<OptionsController>& type);

    void OnOptionChanged(Ref<OptionBehaviour> option);
    void ResetChangedStatus();
    /// Puts the saved values into the widgets, or the defaults when not `exist`, and with `apply` into the engine too.
    void UpdateOptions(bool apply, bool exist);
    /// Applies what was changed and writes every option of that list.
    /// Says whether what it wrote, if anything, was kept.
    bool ApplyOptions(bool isPC);

    /// A resolution or a screen mode only takes effect with the next `ApplyOptions`.
    void ApplyOptionRealtime(OptionType option, const std::string& value);
    /// The engine's present value.
    std::string GetOptionDefault(OptionType option) const;
    /// A negative argument leaves that setting as it is.
    void ApplyResolution(int index, int fullscreen);
    /// The index of that size in the list, or 0.
    int GetResolution(int width, int height) const;

private:
    static constexpr int nothingPending = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnInputsInitialized(Device newDevice);
    void ListResolutions();
    Task<engine::Json> ReadFile();
    Routine LoadOptions();
    bool ReplaceUnusableValues();
    std::string DefaultOf(const OptionObject& option) const;
    void Stage() const;
    bool IsUnlisted(const OptionObject& option) const;

    bool ApplyFlag(OptionType option, std::optional<bool> on) const;
    bool ApplyNumber(OptionType option, std::optional<float> number) const;
    bool ApplyLevel(OptionType option, std::optional<int> level);

    bool OnKeyboard() const { return device == Device::Keyboard; }
    std::vector<OptionSection>& ListFor(bool isPC) { return isPC ? GameOptionsPC : GameOptionsConsole; }
    static std::string_view KeyFor(bool isPC) { return isPC ? OPTIONS_PC_PREFIX : OPTIONS_CONSOLE_PREFIX; }

    Ref<JsonHandler> jsonHandler;
    Device device = Device::Keyboard;
    engine::Json saved;                         ///< The file's document as last read or written.
    std::vector<ScreenResolution> Resolutions;  ///< Largest first.
    int resolutionIndex = nothingPending;
    int fullScreenMode = nothingPending;
};

}  // namespace Vantor::Game::Options

using Vantor::Game::Options::OptionsController;
