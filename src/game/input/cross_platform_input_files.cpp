/*
 * Loads, creates and saves the player's binding file, with the file work done on the pool while
 * the routines wait. `StartUp` calls `InitializeInputs`, which reads an existing file or writes a
 * new one from the defaults, and falls back on the defaults in memory if that fails.
 * `SaveBindings` later writes pending changes to the same path, so it depends on `full_filepath`
 * having been set during start-up. `inputsLoaded` is false for as long as either is waiting, which
 * keeps queries from acting on bindings in transition.
 */
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "engine/scene/pool_work.h"
#include "game/core/tools.h"
#include "game/input/cross_platform_input.h"

namespace Vantor::CrossPlatform::Input {
namespace {

/// Some hundred times the size of a file of every action, so that a damaged one is refused before it is read.
constexpr size_t largestBindings = 1 << 20;

// Fixes the size limit, so that the pool call needs only the path.
Result<std::string> ReadBindings(const Path& file) {
    return ReadFile(file, largestBindings);
}

CrossPlatformControlScheme::SchemeType SchemeOf(Device device) {
    using enum CrossPlatformControlScheme::SchemeType;
    // Any device but `Keyboard` counts as a pad here. `OnStart` has set one of those two before
    // this is reached.
    return device == Device::Keyboard ? Keyboard : Gamepad;
}

}  // namespace

Routine CrossPlatformInput::StartUp() {
    inputsLoaded = co_await InitializeInputs();
    error = !inputsLoaded;
    OnInputsInitialized(deviceType);

    if (error) {
        if (debugMode) LogError("[Init] Could not successfully initialize Inputs!");
        // Only memory is filled: an unusable file stays on disk untouched until a later save
        // replaces it.
        UseDefaultBindings();
        inputsLoaded = true;
        LogInfo("[Init] Default {} scheme was loaded.", EnumName(controlScheme->schemeType));
    } else if (debugMode) {
        LogInfo("[Init] Inputs was successfully loaded.");
        LogInfo("[Init] Initialized Device: {}", EnumName(deviceType));
    }
}

Task<bool> CrossPlatformInput::InitializeInputs() {
    folder_path = Tools::GetFolderPath(FilePath::GameDataPath);
    // The parts are joined without a separator, so the folder path has to end in one. Each device
    // has its own file, so saving pad presets leaves the keyboard bindings alone.
    full_filepath = folder_path + std::string(deviceType == Device::Keyboard ? KB_INPUTS_FILENAME : GP_INPUTS_FILENAME);
    // Whatever happens next comes after every start hook, and after any write that the last scene left on the pool.
    const Result<bool> exists =
        co_await OnPool([](const Path& file) -> Result<bool> { return FileExists(file); }, full_filepath);
    Task<bool> loading = *exists ? ReadBindingFile() : CreateBindingFile();
    co_return co_await loading;
}

Task<bool> CrossPlatformInput::CreateBindingFile() {
    // Comes first because the XML below is built from the `keyboardScheme` or
    // `activeGamepadScheme` that this sets.
    UseDefaultBindings();
    schemeType = SchemeOf(deviceType);
    const Result<std::string> xml = UpdateLoadedInputXML(activeGamepadScheme);
    if (!xml) {
        LogError("[Fatal Error] Controls Scheme is not set properly!");
        co_return false;
    }
    const Result<> written = co_await WriteXmlInputs(*xml);
    if (!written) LogError("[XML] {}", written.Reason());
    co_return static_cast<bool>(written);
}

Task<bool> CrossPlatformInput::ReadBindingFile() {
    const Result<std::string> text = co_await OnPool(ReadBindings, full_filepath);
    // A file that cannot be read, or is refused for its size, is an error; a damaged one, which the player may have
    // edited, a warning.
    if (!text) {
        LogError("[Init] {} is not used: {}", full_filepath, text.Reason());
        co_return false;
    }
    Result<BindingFile> file = co_await OnPool(BindingFile::FromXml, *text, SchemeOf(deviceType));
    // The parser isn't given the control scheme, so the index is checked here. Turning a bad one
    // into a failure sends it down the same path as a damaged file, before `UsePreset` can take up
    // the number.
    if (file && file->scheme == SchemeType::Gamepad && !controlScheme->Preset(file->index)) {
        file = Failure{"it names a preset that does not exist"};
    }
    if (file) {
        Adopt(std::move(*file));
    } else {
        LogWarning("[Init] {} is not used: {}", full_filepath, file.Reason());
    }
    co_return static_cast<bool>(file);
}

void CrossPlatformInput::Adopt(BindingFile file) {
    schemeType = file.scheme;
    // A file for the other device still counts as loaded; its bindings are dropped in favour of
    // the defaults.
    if (file.scheme != SchemeOf(deviceType)) return UseDefaultBindings();
    if (file.scheme == SchemeType::Gamepad) {
        // Fills `gamepadScheme` first, because the steps below hold the file's controls against
        // the preset.
        UsePreset(file.index);
        // By name, since a file that lacks an action has the others out of the preset's places.
        for (GamepadControl& control : file.gamepad) {
            // The preset's scale wins: if it says 0.5, the control gets 0.5 whatever the parsed
            // one carried.
            if (const GamepadControl* given = FindGamepadAction(control.ActionName))
                control.ScaleFactor = given->ScaleFactor;
        }
    }
    // Has to run before the moves below, since for a pad the reference list is the very one that
    // is about to be overwritten.
    file.KeepToScheme(controlScheme->keyboardScheme, gamepadScheme.gamepadControls);
    if (file.scheme == SchemeType::Gamepad) {
        gamepadScheme.gamepadControls = std::move(file.gamepad);
    } else {
        keyboardScheme = std::move(file.keyboard);
    }
}

void CrossPlatformInput::UseDefaultBindings() {
    if (deviceType == Device::Keyboard) {
        // A copy, so that rebinding changes the player's keys and not the shared asset.
        keyboardScheme = controlScheme->keyboardScheme;
    } else {
        UsePreset(controlScheme->activeGamepadScheme);
    }
}

void CrossPlatformInput::UsePreset(int index) {
    // Both numbers move together, so the menu's preview starts from the preset in force. An index
    // outside the list changes only these; the bindings and the name stay.
    activeGamepadScheme = cycleSchemeID = index;
    if (const NestedGamepadControls* preset = controlScheme->Preset(index)) {
        gamepadScheme = *preset;
        activeGamepadSchemeName = preset->schemeName;
    }
}

// For a pad this writes the asset's preset rather than the running `gamepadScheme`, so a previewed
// preset can be saved before it is in force. The keyboard ignores the index.
Result<std::string> CrossPlatformInput::UpdateLoadedInputXML(int presetIndex) const {
    if (deviceType == Device::Keyboard) {
        if (keyboardScheme.empty()) return Failure{"there are no keyboard actions"};
        return BindingFile{.scheme = SchemeType::Keyboard, .keyboard = keyboardScheme}.ToXml();
    }
    const NestedGamepadControls* preset = controlScheme->Preset(presetIndex);
    if (!preset) return Failure{"there is no such preset"};
    return BindingFile{.scheme = SchemeType::Gamepad, .index = presetIndex, .gamepad = preset->gamepadControls}.ToXml();
}

// Takes the text by value, so the coroutine owns it for as long as it is suspended.
Task<Result<>> CrossPlatformInput::WriteXmlInputs(std::string xml) {
    const Result<> written = co_await OnPool(ReplaceFile, full_filepath, xml);
    if (written && debugMode) LogInfo("[XML] Inputs was successfully writed!");
    co_return written;
}

Routine CrossPlatformInput::SaveBindings() {
    if (!unsavedChanges) {
        if (debugMode) LogInfo("[Serialization] There are no unsaved changes.");
        co_return;
    }
    // Copied before the wait, so that the preset written is also the one applied at the end. If 2
    // is chosen and `cycleSchemeID` reads 3 by the time the write ends, both the file and
    // `UsePreset` still get 2.
    const int chosenPreset = cycleSchemeID;
    const Result<std::string> xml = UpdateLoadedInputXML(chosenPreset);
    Result<> saved = Failure{xml.Reason()};
    inputsLoaded = false;
    if (xml) saved = co_await WriteXmlInputs(*xml);
    // Set again whether or not the write succeeded; otherwise a full disk would leave the player
    // without input.
    inputsLoaded = true;

    if (!saved) {
        LogError("[Serialization] Unable to serialize.");
        LogError("[XML] {}", saved.Reason());
        // `unsavedChanges` stays true, so the next call tries again.
        co_return;
    }
    // Applied only once the file is written. The keyboard needs no such step, as its file was made
    // from `keyboardScheme` itself.
    if (deviceType == Device::Gamepad) UsePreset(chosenPreset);
    schemeType = SchemeOf(deviceType);
    unsavedChanges = false;
}

}  // namespace Vantor::CrossPlatform::Input
