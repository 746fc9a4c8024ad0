/*
 * Turns a key's name into a Key, trying the table of other names before the enum's own.
 */
#include "engine/input/key.h"

#include <utility>

#include "engine/base/enum_names.h"

namespace engine {
namespace {

// Several names may share a key; matching is by exact letter case.
constexpr std::pair<std::string_view, Key> otherNames[] = {
    {"AltGr", Key::RightAlt},         {"LeftWindows", Key::LeftMeta},   {"LeftApple", Key::LeftMeta},
    {"LeftCommand", Key::LeftMeta},   {"RightWindows", Key::RightMeta}, {"RightApple", Key::RightMeta},
    {"RightCommand", Key::RightMeta},
};

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    for (const auto& [otherName, key] : otherNames) {
        if (otherName == name) return key;
    }
    return EnumFromName<Key>(name);
}

}  // namespace engine
