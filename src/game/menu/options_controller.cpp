/*
 * Moves the options between a JSON file, the menu's widgets and the engine. Loading starts once
 * the input reports its device, or at once with on-screen controls, and runs as a routine that
 * reads the file, replaces values the widgets refuse and then fills the widgets. `saved` links
 * loading and applying: it holds the list of one device under a single key, and an apply replaces
 * it whole. Widgets report edits through `OnOptionChanged`, and the marks it sets decide what an
 * apply passes on to the engine. The resolution and the screen mode wait as pending numbers until
 * the end of that apply.
 */
#include "game/menu/options_controller.h"

#include "engine/base/text.h"
#include "engine/render/post_volume.h"
#include "engine/ui/ui_dropdown.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/menu/dropdown_link.h"
#include "game/menu/option_behaviour.h"
#include "game/storage/json_handler.h"

namespace Vantor::Game::Options {

void OptionsController::OptionObject::Describe(Type<OptionObject>& type) {
    type.Field("Prefix", &OptionObject::Prefix);
    type.Field("Instance", &OptionObject::Instance);
    type.Field("Option", &OptionObject::Option);
    type.Field("DefaultValue", &OptionObject::DefaultValue);
    type.State("IsChanged", &OptionObject::IsChanged);
}

void OptionsController::OptionSection::Describe(Type<OptionSection>& type) {
    type.Field("Section", &OptionSection::Section);
    type.Field("OptionObjects", &OptionSection::OptionObjects);
}

void OptionsController::ScreenResolution::Describe(Type<ScreenResolution>& type) {
    type.Field("width", &ScreenResolution::width);
    type.Field("height", &ScreenResolution::height);
    type.Field("refreshRate", &ScreenResolution::refreshRate);
}

void OptionsController::Describe(Type<OptionsController>& type) {
    type.Field("GameOptionsPC", &OptionsController::GameOptionsPC);
    type.Field("GameOptionsConsole", &OptionsController::GameOptionsConsole);
    type.Field("postProcessing", &OptionsController::postProcessing);
    type.Field("ResolutionDrop", &OptionsController::ResolutionDrop);
    type.Field("GameQuality", &OptionsController::GameQuality);
    type.Field("showRefreshRate", &OptionsController::showRefreshRate);
    type.State("device", &OptionsController::device);
    type.State("Resolutions", &OptionsController::Resolutions);
    type.State("resolutionIndex", &OptionsController::resolutionIndex);
    type.State("fullScreenMode", &OptionsController::fullScreenMode);
    type.Operation("OnOptionChanged", &OptionsController::OnOptionChanged);
    type.Operation("ResetChangedStatus", &OptionsController::ResetChangedStatus);
    type.Operation("UpdateOptions", &OptionsController::UpdateOptions);
    type.Operation("ApplyOptions", &OptionsController::ApplyOptions);
    type.Operation("ApplyOptionRealtime", &OptionsController::ApplyOptionRealtime);
    type.Operation("GetOptionDefault", &OptionsController::GetOptionDefault);
    type.Operation("ApplyResolution", &OptionsController::ApplyResolution);
    type.Operation("GetResolution", &OptionsController::GetResolution);
}

void OptionsController::OnCreate() {
    jsonHandler = Find<JsonHandler>();
    // A volume set in the scene wins over the script manager's. With neither, the field stays null
    // and the post effects are left alone.
    if (postProcessing) return;
    if (const Ref<ScriptManager> scripts = ScriptManager::Instance()) postProcessing = scripts->MainPostProcess;
}

void OptionsController::OnStart() {
    const Ref<CrossPlatformInput> input = CrossPlatformInput::Instance();
    // With on-screen controls `device` keeps its initial value, so the PC list is loaded, and no
    // resolutions are listed for it.
    input->OnInputsInitialized.Subscribe(*this, &OptionsController::OnInputsInitialized);
    // The on-screen controls raise no such event, and what the player chose with them is kept all the same.
    if (input->mobileInput) Start(LoadOptions());
}

void OptionsController::OnInputsInitialized(Device newDevice) {
    device = newDevice;
    // This has to come before the load: `IsUnlisted` skips the screen's options while the list is
    // empty, and their default is an index into it.
    if (OnKeyboard()) ListResolutions();
    Start(LoadOptions());
}

Routine OptionsController::LoadOptions() {
    saved = co_await ReadFile();
    const bool exist = !saved.IsNull();
    if (ReplaceUnusableValues()) {
        // The listeners have just read the bad values for themselves.
        Stage();
        // The corrected document is only staged here, not written to the file.
        jsonHandler->KeepPending();
    }
    // With saved options, both widgets and engine receive them. Without, the widgets show what the
    // engine already has, so there is nothing to apply.
    UpdateOptions(exist, exist);
}

/// Null unless the file holds options for the device in use.
Task<engine::Json> OptionsController::ReadFile() {
    if (!jsonHandler->FileExist()) co_return {};
    const Result<> read = co_await jsonHandler->DeserializeDataAsync();
    // A file that is empty or only blank counts as having no options, and logs no error.
    if (read && Trim(jsonHandler->JsonOut()).empty()) co_return {};

    // A failed read and a text that does not parse end in the same error and the same fallback to
    // the defaults.
    const Result<engine::Json> document = read ? jsonHandler->Json() : Failure{read.Reason()};
    if (!document) {
        LogError("[Options] The options file cannot be used, so the defaults apply: {}", document.Reason());
        co_return {};
    }
    // Looking at the front member below needs at least one to be there.
    if (document->Members().empty()) co_return {};
    // Only the options of the device in use are kept, and an apply writes no others: what else the file holds, which
    // may be any amount, is not carried along.
    if (const engine::Json::Member& options = document->Members().front(); options.key == KeyFor(OnKeyboard()))
        co_return engine::Json::Object({options});

    // Reached when the first key is not that of the device in use. With a pad, for instance, a
    // file that begins with "settings_pc" is deleted and the defaults apply.
    if (const Result<> deleted = jsonHandler->DeleteFile(); !deleted) LogError("[Options] {}", deleted.Reason());
    co_return {};
}

/// Returns whether there were any. The file stays as it is until the next apply.
bool OptionsController::ReplaceUnusableValues() {
    engine::Json* sections = saved.Find(KeyFor(OnKeyboard()));
    if (!sections) return false;
    if (!sections->IsObject()) LogError("[Options] The options file holds no sections, so the defaults apply.");

    bool replaced = false;
    for (const OptionSection& section : ListFor(OnKeyboard())) {
        engine::Json* values = sections->Find(ToLower(section.Section));
        if (!values) continue;
        if (!values->IsObject())
            LogError("[Options] The section \"{}\" holds no options, so its defaults apply.", section.Section);
        for (const OptionObject& option : section.OptionObjects) {
            engine::Json* value = values->Find(ToLower(option.Prefix));
            // Left alone are options the file lacks, those whose row is hidden, and texts the
            // widget accepts. A value that is not text, such as a bare 1 instead of "1", is
            // replaced.
            if (!value || IsUnlisted(option) || (value->AsText() && option.Instance->Accepts(*value->AsText())))
                continue;
            LogError("[Options] {} is not a value of \"{}\", so its default applies.", value->Print(), option.Prefix);
            *value = DefaultOf(option);
            // One replacement is enough for `LoadOptions` to stage the whole document again.
            replaced = true;
        }
    }
    return replaced;
}

std::string OptionsController::DefaultOf(const OptionObject& option) const {
    // A custom option has no engine setting behind it, so its default comes from the scene. For
    // the others it is whatever the engine holds at the moment of the call.
    return option.Option == OptionType::Custom ? option.DefaultValue : GetOptionDefault(option.Option);
}

void OptionsController::UpdateOptions(bool apply, bool exist) {
    for (OptionSection& section : ListFor(OnKeyboard())) {
        const engine::Json& values = saved[KeyFor(OnKeyboard())][ToLower(section.Section)];
        for (OptionObject& option : section.OptionObjects) {
            if (IsUnlisted(option)) continue;
            // An option missing from the file, or kept as something other than text, falls back to
            // its default on its own. The rest of its section is still used.
            const std::optional<std::string_view> kept = exist ? values[ToLower(option.Prefix)].AsText() : std::nullopt;
            const std::string value = kept ? std::string(*kept) : DefaultOf(option);
            option.Instance->SetValue(value);
            // Defaults are not sent on, because they were just read from the engine or belong to a
            // custom option. A kept resolution or screen mode only becomes pending here, and the
            // next apply uses it even if its widget is not touched again.
            if (apply && kept) ApplyOptionRealtime(option.Option, value);
        }
    }
    if (GameQuality) GameQuality->Refresh();
    // The widgets report what was put into them like any other change.
    ResetChangedStatus();
}

void OptionsController::OnOptionChanged(Ref<OptionBehaviour> option) {
    for (OptionSection& section : ListFor(OnKeyboard())) {
        // A widget that is in neither section of the current list marks nothing. Within one
        // section only the first entry for it is marked.
        const auto entry = std::ranges::find(section.OptionObjects, option, &OptionObject::Instance);
        if (entry != section.OptionObjects.end()) entry->IsChanged = true;
    }
}

void OptionsController::ResetChangedStatus() {
    // Clears both lists, whichever device is in use.
    for (const bool isPC : {true, false}) {
        for (OptionSection& section : ListFor(isPC)) {
            for (OptionObject& option : section.OptionObjects) option.IsChanged = false;
        }
    }
}

bool OptionsController::ApplyOptions(bool isPC) {
    engine::Json sections = engine::Json::Object();
    for (OptionSection& section : ListFor(isPC)) {
        engine::Json values = engine::Json::Object();
        for (OptionObject& option : section.OptionObjects) {
            const std::string prefix = ToLower(option.Prefix);
            if (IsUnlisted(option)) {
                // Its row is hidden, so what was read or last written stays.
                option.IsChanged = false;
                // `saved` must still be the old document here, which is why it is replaced only
                // after the loop.
                const std::optional<std::string_view> kept =
                    saved[KeyFor(isPC)][ToLower(section.Section)][prefix].AsText();
                if (kept) values.Set(prefix, std::string(*kept));
                continue;
            }
            const std::string value = option.Instance->GetValue();
            // Reads and clears the mark in one step. Only changed options reach the engine, while
            // the line below keeps every listed value for the file.
            if (std::exchange(option.IsChanged, false)) ApplyOptionRealtime(option.Option, value);
            values.Set(prefix, value);
        }
        sections.Set(ToLower(section.Section), std::move(values));
    }
    // The loop above may have just set these two numbers, so this has to follow it. Resetting them
    // as they are taken means that a second apply without changes leaves the screen as it is.
    if (isPC)
        ApplyResolution(std::exchange(resolutionIndex, nothingPending), std::exchange(fullScreenMode, nothingPending));
    // An empty list leaves the file untouched and counts as success.
    if (sections.Members().empty()) return true;

    // From here on `saved` holds the new values, even if the write below fails.
    saved = engine::Json::Object({{std::string(KeyFor(isPC)), std::move(sections)}});
    Stage();
    const Result<> written = jsonHandler->SerializeJsonData();
    if (!written) LogError("[Options] The options could not be saved: {}", written.Reason());
    // The pending document is dropped whether or not it could be written.
    jsonHandler->ClearArray();
    return static_cast<bool>(written);
}

/// The screen's options, while no resolutions are listed: with the on-screen controls their row is hidden, and the
/// file's values are kept as they are.
bool OptionsController::IsUnlisted(const OptionObject& option) const {
    const bool screen = option.Option == OptionType::Resolution || option.Option == OptionType::Fullscreen;
    return screen && Resolutions.empty();
}

/// Makes `saved` the handler's pending document.
void OptionsController::Stage() const {
    // Emptied first, so that nothing staged earlier mixes with the members of `saved`.
    jsonHandler->ClearArray();
    for (const auto& [key, value] : saved.Members()) {
        // A member that is refused is logged, and the others are still added.
        if (const Result<> added = jsonHandler->Add(key, value); !added) LogError("[Options] {}", added.Reason());
    }
}

}  // namespace Vantor::Game::Options
