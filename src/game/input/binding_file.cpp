/*
 * Turns the XML of a binding file into lists of keyboard or gamepad controls and back, and brings
 * a loaded list into line with the scheme's defaults. FromXml passes each action to
 * InitializeXMLNode, and one unusable action fails the whole file. KeepToScheme works on the lists
 * afterwards, without the XML. Reading and writing share the prefixes and the table of directions,
 * so a change to either also changes which existing files can be read.
 */
#include "game/input/binding_file.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/enum_names.h"
#include "engine/base/text.h"

namespace Vantor::CrossPlatform::Input {
namespace {

using Scheme = CrossPlatformControlScheme;
using Output = Scheme::OutputButtonType;

constexpr std::string_view KEYBOARD_PREFIX = "kb";
constexpr std::string_view MOUSE_PREFIX = "mb";
constexpr std::string_view GAMEPAD_PREFIX = "gp";

// Pairs the name of a child element with the key it fills. ReadDirections looks names up here, and
// AppendKeys writes the elements in this order.
constexpr std::pair<const char*, KeyMouse Scheme::Vector2Binding::*> directions[] = {
    {"Up", &Scheme::Vector2Binding::UpKey},
    {"Down", &Scheme::Vector2Binding::DownKey},
    {"Left", &Scheme::Vector2Binding::LeftKey},
    {"Right", &Scheme::Vector2Binding::RightKey}};

/// The two halves of "prefix.Name".
std::pair<std::string_view, std::string_view> Halves(pugi::xml_attribute attribute) {
    // "kb.E" gives "kb" and "E". Without a dot the second half is empty, and anything after a
    // second dot is ignored.
    const std::vector<std::string_view> parts = Split(attribute.value(), ".");
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

template <class Control>
std::optional<Control> Recognised(std::optional<Control> control) {
    if (!control) LogError("[Init] Could not parse {}", EnumName(Control{}));
    return control;
}

std::optional<KeyMouse> ReadKey(pugi::xml_node element) {
    if (!element.attribute("key")) return std::nullopt;
    const auto [prefix, name] = Halves(element.attribute("key"));
    // KeyMouse covers keys and mouse buttons alike, so both prefixes lead to the same parser and
    // the name alone decides which control it is.
    if (prefix == KEYBOARD_PREFIX || prefix == MOUSE_PREFIX) return Recognised(ParseKey(name));
    LogError("[Init] Key prefix has wrong format!");
    return std::nullopt;
}

std::optional<CrossGamepadControl> ReadButton(pugi::xml_node element) {
    if (!element.attribute("control")) return std::nullopt;
    const auto [prefix, name] = Halves(element.attribute("control"));
    if (prefix == GAMEPAD_PREFIX) return Recognised(EnumFromName<CrossGamepadControl>(name));
    LogError("[Init] Gamepad Button prefix has wrong format!");
    return std::nullopt;
}

std::optional<Scheme::Vector2Binding> ReadDirections(pugi::xml_node binding) {
    Scheme::Vector2Binding keys;
    for (const pugi::xml_node child : binding.children()) {
        const std::optional<KeyMouse> key = ReadKey(child);
        // One unreadable key gives up the whole binding, so an action never ends up with only some
        // of its directions read.
        if (!key) return std::nullopt;
        for (const auto& [name, slot] : directions) {
            // A child with another name is passed over, though its key must still be readable. A
            // direction without a child keeps the value it has in a new Vector2Binding, and of two
            // children with one name the later wins.
            if (std::string_view(name) == child.name()) keys.*slot = *key;
        }
    }
    return keys;
}

std::optional<Output> ReadOutput(std::string_view text) {
    // AppendAction writes the output as the number of its enum value, so these digits have to
    // follow the enum. The name of the output is accepted too.
    if (text == "0") return Output::Bool;
    if (text == "1") return Output::Vector2;
    return EnumFromName<Output>(text);
}

/// Adds one action to the file, and returns whether it was usable.
bool InitializeXMLNode(pugi::xml_node action, BindingFile& file) {
    const pugi::xml_attribute name = action.attribute("name");
    const std::optional<Output> output = ReadOutput(action.attribute("type").value());
    // Only the first child of an action is read as its binding, whatever the element is called.
    const pugi::xml_node binding = action.first_child();
    if (!name || !output || !binding) return false;

    if (file.scheme == Scheme::SchemeType::Gamepad) {
        const std::optional<CrossGamepadControl> button = ReadButton(binding);
        if (button) file.gamepad.push_back({name.value(), *output, *button});
        return button.has_value();
    }
    if (output == Output::Bool) {
        const std::optional<KeyMouse> key = ReadKey(binding);
        if (key) file.keyboard.push_back({name.value(), *output, {*key}});
        return key.has_value();
    }
    // All four may be None once rebinding has taken them: the action stays, so that it can be bound again.
    const std::optional<Scheme::Vector2Binding> keys = ReadDirections(binding);
    if (keys) file.keyboard.push_back({name.value(), *output, {}, *keys});
    return keys.has_value();
}

void SetControl(pugi::xml_node element, const char* attribute, std::string_view prefix, auto control) {
    // pugixml copies the string into the document, so the temporary may end with this statement.
    element.append_attribute(attribute) = fmt::format("{}.{}", prefix, EnumName(control)).c_str();
}

/// Returns its still empty binding.
pugi::xml_node AppendAction(pugi::xml_node root, const auto& control) {
    pugi::xml_node action = root.append_child("Action");
    action.append_attribute("name") = control.ActionName.c_str();
    action.append_attribute("type") = static_cast<int>(control.Output);
    return action.append_child("Binding");
}

void AppendKeys(pugi::xml_node binding, const Scheme::KeyboardControl& control) {
    if (control.Output == Output::Bool) {
        const KeyMouse key = control.ButtonBinding.KeyMouseKey;
        return SetControl(binding, "key", IsMouseButton(key) ? MOUSE_PREFIX : KEYBOARD_PREFIX, key);
    }
    for (const auto& [name, slot] : directions) {
        // The prefix is the keyboard's even if the slot holds a mouse button. ReadKey treats the
        // two prefixes alike, so that still reads back.
        SetControl(binding.append_child(name), "key", KEYBOARD_PREFIX, control.VectorBinding.*slot);
    }
}

/// Drops each control that `defaults` holds no action of the same name and output for, then appends `defaults`'
/// actions that are still missing, made by `missing`.
template <class Control>
void KeepTo(std::vector<Control>& controls, const std::vector<Control>& defaults, auto missing) {
    const auto known = [&](const Control& control) {
        return std::ranges::any_of(defaults, [&](const Control& given) {
            return given.ActionName == control.ActionName && given.Output == control.Output;
        });
    };
    // Dropping has to come first. If the file has "Move" as Bool and the defaults have it as
    // Vector2, the file's control goes here, and the search by name below then finds "Move"
    // missing and adds the default.
    std::erase_if(controls, [&](const Control& control) {
        if (known(control)) return false;
        LogWarning("[Init] The binding of \"{}\" is dropped: the controls have no such action.", control.ActionName);
        return true;
    });
    // The additions are kept apart until the end. Defaults may hold several controls for one
    // action, and if the first went straight into `controls`, the second would count as present
    // and be left out.
    std::vector<Control> added;
    for (const Control& given : defaults) {
        const auto named = [&](const Control& control) { return control.ActionName == given.ActionName; };
        if (std::ranges::any_of(controls, named)) continue;
        // Warns once for an action, however many controls it takes from the defaults.
        if (!std::ranges::any_of(added, named))
            LogWarning("[Init] The bindings lack \"{}\", which takes its default.", given.ActionName);
        added.push_back(missing(given));
    }
    controls.insert(controls.end(), added.begin(), added.end());
}

}  // namespace

void BindingFile::KeepToScheme(const std::vector<Scheme::KeyboardControl>& keyboardDefaults,
                               const Scheme::ReorderableGamepadControls& gamepadDefaults) {
    if (scheme == Scheme::SchemeType::Gamepad) {
        return KeepTo(gamepad, gamepadDefaults, std::identity{});
    }
    // Taken from the file's actions only, so that a missing action never steals a key the player moved.
    const auto taken = [this](KeyMouse key) {
        return std::ranges::any_of(keyboard, [key](const Scheme::KeyboardControl& held) { return held.Equals(key); });
    };
    // KeepTo has already erased the dropped controls from `keyboard` when it calls this, so their
    // keys count as free again.
    KeepTo(keyboard, keyboardDefaults, [&](Scheme::KeyboardControl control) {
        for (KeyMouse* key :
             {&control.ButtonBinding.KeyMouseKey, &control.VectorBinding.UpKey, &control.VectorBinding.DownKey,
              &control.VectorBinding.LeftKey, &control.VectorBinding.RightKey}) {
            // If the player put "Jump" on E and the missing "Use" has E as its default, "Use"
            // arrives with None. For a Vector2 action each direction is checked by itself, so the
            // other three can keep their keys.
            if (taken(*key)) *key = KeyMouse::None;
        }
        return control;
    });
}

Result<BindingFile> BindingFile::FromXml(std::string_view text, Scheme::SchemeType wanted) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        return Failure{parsed.description()};
    const pugi::xml_node root = document.document_element();
    const auto scheme = EnumFromName<Scheme::SchemeType>(root.attribute("scheme").value());
    if (!scheme) return Failure{"it names no scheme"};

    // The scheme has to be set before the actions are read, since InitializeXMLNode chooses the
    // kind of control by it.
    BindingFile file{.scheme = *scheme};
    if (scheme == Scheme::SchemeType::Gamepad) {
        const std::optional<int> index = ParseNumber<int>(root.attribute("index").value());
        if (!index) return Failure{"it names no preset"};
        file.index = *index;
    }
    // The result then carries the scheme and a pad's index with empty lists, and the caller can
    // tell from the scheme that it is of the other kind.
    if (scheme != wanted) return file;

    bool usable = true;
    // `&=` does not stop at the first failure, so the remaining actions are still read and their
    // errors logged in the same run.
    for (const pugi::xml_node action : root.children()) usable &= InitializeXMLNode(action, file);
    if (!usable) return Failure{"an action is unusable"};
    return file;
}

Result<std::string> BindingFile::ToXml() const {
    const auto unnamed = [](const auto& control) { return control.ActionName.empty(); };
    if (std::ranges::any_of(keyboard, unnamed) || std::ranges::any_of(gamepad, unnamed))
        return Failure{"an action has no name"};

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("UserInputs");
    root.append_attribute("scheme") = std::string(EnumName(scheme)).c_str();
    if (scheme == Scheme::SchemeType::Gamepad) root.append_attribute("index") = index;
    for (const Scheme::KeyboardControl& control : keyboard) AppendKeys(AppendAction(root, control), control);
    for (const Scheme::GamepadControl& control : gamepad) {
        SetControl(AppendAction(root, control), "control", GAMEPAD_PREFIX, control.GamepadButton);
    }

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

}  // namespace Vantor::CrossPlatform::Input
