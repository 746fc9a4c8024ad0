#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "game/prelude.h"

namespace Vantor::Helpers {

/// Turns texts into values. Numbers always have a decimal point.
class Parser {
public:
    /// `T` is a number, a flag, a character, a colour, a key or a text.
    template <class T>
    static Result<T> Convert(std::string_view value) {
        if (const std::optional<T> converted = ConvertType<T>(value)) return *converted;
        return Failure{fmt::format("\"{}\" is not a valid value", value)};
    }

    static Result<Vec2> Convert(std::string_view x, std::string_view y) { return ParseVector2(x, y); }
    static Result<Vec3> Convert(std::string_view x, std::string_view y, std::string_view z) {
        return ParseVector3(x, y, z);
    }

    template <class T>
    static std::optional<T> ConvertType(std::string_view value) {
        if constexpr (std::same_as<T, bool>) {
            return ParseBool(value);
        } else if constexpr (std::same_as<T, char>) {
            return value.size() == 1 ? std::optional(value.front()) : std::nullopt;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ParseNumber<T>(value);
        } else if constexpr (std::same_as<T, Color>) {
            return ParseColor(value);
        } else if constexpr (std::is_enum_v<T>) {
            return EnumFromName<T>(value);
        } else {
            return T(value);
        }
    }

    /// Transparent black for a text that is not a colour.
    static Color ParseColor(std::string_view text) { return engine::ParseColor(text).value_or(colors::clear); }

    static Result<Vec2> ParseVector2(std::string_view x, std::string_view y);
    static Result<Vec3> ParseVector3(std::string_view x, std::string_view y, std::string_view z);
    static Result<Vec4> ParseVector4(std::string_view x, std::string_view y, std::string_view z, std::string_view w);
    static Result<Quat> ParseQuaternion(std::string_view x, std::string_view y, std::string_view z, std::string_view w);
};

}  // namespace Vantor::Helpers
