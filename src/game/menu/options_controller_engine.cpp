/*
 * Translates between the texts that options are kept as and the settings of the audio, the
 * renderer, the post effects and the window. `ApplyOptionRealtime` chooses a parser by the kind of
 * option and hands the result to one of three helpers, which return false for a value they cannot
 * use. `GetOptionDefault` goes the other way, from the engine's present state to text. Resolutions
 * travel as indices into the list that `ListResolutions` builds, so a rebuilt list can change what
 * an index means.
 */
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/render/post_volume.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/window/window.h"
#include "game/menu/option_behaviour.h"
#include "game/menu/options_controller.h"

namespace Vantor::Game::Options {
namespace {

using OptionType = OptionsController::OptionType;

constexpr int highestLevel = 3;
// Needs one entry for each level from 0 to `highestLevel`, since a level is used as its index.
constexpr int samplesOfLevel[] = {0, 2, 4, 8};

// This is not a clamp: a level below the range also becomes the highest, so both -1 and 7 give 3.
int LevelOrHighest(int level) {
    return level >= 0 && level < highestLevel ? level : highestLevel;
}

int LevelOfSamples(int samples) {
    // 4 samples are found at position 2, which is the level. A count that is not in the table,
    // such as 16, gives the end position 4, and so level 3.
    return LevelOrHighest(static_cast<int>(std::ranges::find(samplesOfLevel, samples) - samplesOfLevel));
}

ScreenMode ModeOf(int code) {
    // Any code but 0 and 1 means windowed. `GetOptionDefault` writes a mode as its enum number, so
    // the codes have to agree with that enum.
    return code == 0 ? ScreenMode::Exclusive : code == 1 ? ScreenMode::Borderless : ScreenMode::Windowed;
}

/// Null when the profile lacks that effect.
bool* SwitchOf(PostProfile& profile, OptionType option) {
    // The pointer leads into the profile itself, so writing through it switches the effect there.
    const auto switchOf = [](auto& effect) { return effect ? &effect->enabled : nullptr; };
    switch (option) {
        case OptionType::PostBloom: return switchOf(profile.bloom);
        case OptionType::PostGrain: return switchOf(profile.grain);
        case OptionType::PostMotionBlur: return switchOf(profile.motionBlur);
        case OptionType::PostAmbient: return switchOf(profile.ambientOcclusion);
        default: return nullptr;
    }
}

void Switch(PostProfile& profile, OptionType option, bool on) {
    if (bool* enabled = SwitchOf(profile, option)) *enabled = on;
}

}  // namespace

void OptionsController::ApplyOptionRealtime(OptionType option, const std::string& value) {
    bool understood = true;
    switch (option) {
        using enum OptionType;
        case Custom: break;
        case Volume:
        case ShadowDistance: understood = ApplyNumber(option, ParseNumber<float>(value)); break;
        case PostBloom:
        case PostGrain:
        case PostMotionBlur:
        case PostAmbient:
        case VSync: understood = ApplyFlag(option, ParseBool(value)); break;
        // Takes the options kept as whole numbers. A new kind of option that gets no case above
        // also lands here, is refused by `ApplyLevel` and is logged.
        default: understood = ApplyLevel(option, ParseNumber<int>(value)); break;
    }
    if (!understood) LogError("[Options] \"{}\" is not a value of {}.", value, EnumName(option));
}

bool OptionsController::ApplyNumber(OptionType option, std::optional<float> number) const {
    // Zero passes, so a volume of 0 mutes and is not an error.
    if (!number || *number < 0) return false;
    (option == OptionType::Volume ? Audio::Get().masterVolume : Renderer::Get().quality.shadowDistance) = *number;
    return true;
}

bool OptionsController::ApplyFlag(OptionType option, std::optional<bool> on) const {
    if (!on) return false;
    if (option == OptionType::VSync) {
        Renderer::Get().quality.verticalSync = *on;
    } else if (postProcessing) {
        Switch(postProcessing->OwnProfile(), option, *on);
        // For the scenes that follow.
        if (postProcessing->sharedProfile) Switch(*postProcessing->sharedProfile, option, *on);
    }
    // True even without a volume or the effect, because the text itself was understood.
    return true;
}

bool OptionsController::ApplyLevel(OptionType option, std::optional<int> level) {
    if (!level) return false;
    Quality& quality = Renderer::Get().quality;
    switch (option) {
        // Only stored. Whether the index exists in the list is checked in `ApplyResolution`.
        case OptionType::Resolution: resolutionIndex = *level; return true;
        case OptionType::Fullscreen: fullScreenMode = *level; return true;
        case OptionType::Antialiasing: quality.antialiasing = samplesOfLevel[LevelOrHighest(*level)]; return true;
        // The limit counts against the level: level 3 sets limit 0 and level 0 sets limit 3.
        // `GetOptionDefault` subtracts in the same way to get the level back.
        case OptionType::TextureQuality: quality.textureLimit = highestLevel - LevelOrHighest(*level); return true;
        // Clamped at both ends, unlike the two above: -1 gives 0 here, not 3.
        case OptionType::ShadowResolution: quality.shadowResolution = std::clamp(*level, 0, highestLevel); return true;
        default: return false;
    }
}

std::string OptionsController::GetOptionDefault(OptionType option) const {
    const Quality& quality = Renderer::Get().quality;
    const Window& window = Window::Get();
    switch (option) {
        case OptionType::Custom: return {};
        case OptionType::Volume: return OptionText(Audio::Get().masterVolume);
        case OptionType::Resolution:
            return OptionText(GetResolution(window.CurrentResolution().width, window.CurrentResolution().height));
        case OptionType::Fullscreen: return OptionText(static_cast<int>(window.Mode()));
        case OptionType::Antialiasing: return OptionText(LevelOfSamples(quality.antialiasing));
        case OptionType::TextureQuality: return OptionText(LevelOrHighest(highestLevel - quality.textureLimit));
        case OptionType::ShadowResolution: return OptionText(quality.shadowResolution);
        case OptionType::ShadowDistance: return OptionText(quality.shadowDistance);
        case OptionType::VSync: return OptionText(quality.verticalSync);
        default: break;
    }
    // Without a volume, or when its profile lacks the effect, the option reads as off.
    const bool* enabled = postProcessing ? SwitchOf(postProcessing->OwnProfile(), option) : nullptr;
    return OptionText(enabled && *enabled);
}

void OptionsController::ListResolutions() {
    Resolutions.clear();
    for (const Resolution& supported : Window::Get().SupportedResolutions()) {
        const ScreenResolution entry{supported.width, supported.height, showRefreshRate ? supported.refreshRate : 0};
        // Entries compare by width and height only. With rates hidden, 1920x1080 at 60 and at 120
        // become one entry with rate 0, and with rates shown both stay.
        if (showRefreshRate || std::ranges::count(Resolutions, entry) == 0) Resolutions.push_back(entry);
    }
    // Must happen before the dropdown is filled, so that its positions match the indices of
    // `Resolutions`.
    std::ranges::reverse(Resolutions);
    if (!ResolutionDrop) return;

    ResolutionDrop->options.clear();
    for (const auto& [width, height, refreshRate] : Resolutions) {
        ResolutionDrop->options.push_back(showRefreshRate ? fmt::format("{}x{}@{}", width, height, refreshRate)
                                                          : fmt::format("{}x{}", width, height));
    }
}

int OptionsController::GetResolution(int width, int height) const {
    // The rate is ignored, so among entries of one size the first is found.
    const auto found = std::ranges::find(Resolutions, ScreenResolution{width, height});
    return found == Resolutions.end() ? 0 : static_cast<int>(found - Resolutions.begin());
}

void OptionsController::ApplyResolution(int index, int fullscreen) {
    Window& window = Window::Get();
    const ScreenMode mode = fullscreen >= 0 ? ModeOf(fullscreen) : window.Mode();
    if (index >= std::ssize(Resolutions)) {
        // A screen mode given along with a bad index is still applied below.
        LogError("[Options] This screen has no resolution number {}.", index);
    } else if (index >= 0) {
        const auto& [width, height, refreshRate] = Resolutions[index];
        window.SetResolution({width, height, refreshRate}, mode);
    }
    // Asks the window again, because `SetResolution` was already given the mode. This covers the
    // calls that change the mode alone.
    if (mode != window.Mode()) window.SetMode(mode);
}

}  // namespace Vantor::Game::Options
