#pragma once

#include "engine/base/errors.h"
#include "game/input/control_scheme.h"

namespace Vantor::CrossPlatform::Input {

/// What a binding file holds. Plain data, so it is read and written on the task pool.
struct BindingFile {
    CrossPlatformControlScheme::SchemeType scheme = CrossPlatformControlScheme::SchemeType::Keyboard;
    int index = 0;  ///< Of a pad's preset.
    std::vector<CrossPlatformControlScheme::KeyboardControl> keyboard;
    CrossPlatformControlScheme::ReorderableGamepadControls gamepad;  ///< Files hold no scale factors.

    /// The actions of a file that is not of the `wanted` kind are left unread. Each unusable action is logged.
    static Result<BindingFile> FromXml(std::string_view text, CrossPlatformControlScheme::SchemeType wanted);
    /// Fails on an action without a name.
    Result<std::string> ToXml() const;

    /// Makes the file's actions those of the scheme, so that no action the game asks for can go missing. An action
    /// the scheme lacks, or one of another output, is dropped. One the file lacks follows the file's own: a pad's with
    /// its defaults, a keyboard's with those of its default keys that no other action has taken, and None elsewhere.
    void KeepToScheme(const std::vector<CrossPlatformControlScheme::KeyboardControl>& keyboardDefaults,
                      const CrossPlatformControlScheme::ReorderableGamepadControls& gamepadDefaults);
};

}  // namespace Vantor::CrossPlatform::Input
