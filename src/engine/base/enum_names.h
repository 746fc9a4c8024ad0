#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

/// The names of a scoped enumeration's values, taken from the compiler so that no table can fall out of step.
/// Values start at 0 and leave no gap as wide as `blockSize`.
namespace engine {
namespace enum_detail {

inline constexpr int blockSize = 8;

/// The compiler writes "... [with auto value = Door::Open]" for a named value and "... = (Door)7]" for any other.
template <auto value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view NameIn(std::string_view signature) {
    signature.remove_suffix(1);
    const size_t start = signature.find_last_of(" :)") + 1;
    return signature[start - 1] == ':' ? signature.substr(start) : std::string_view{};
}

template <class E, int first, int... offsets>
constexpr auto Names(std::integer_sequence<int, offsets...>) {
    return std::array<std::string_view, sizeof...(offsets)>{NameIn(Signature<static_cast<E>(first + offsets)>())...};
}

template <class E, int first = 0>
constexpr int ScanLength() {
    if constexpr (Names<E, first>(std::make_integer_sequence<int, blockSize>{}) ==
                  std::array<std::string_view, blockSize>{}) {
        return first;
    } else {
        return ScanLength<E, first + blockSize>();
    }
}

template <class E>
inline constexpr auto names = Names<E, 0>(std::make_integer_sequence<int, ScanLength<E>()>{});

}  // namespace enum_detail

/// Indexed by value; a value without a name has an empty entry.
template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    return enum_detail::names<E>;
}

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>().size(); ++i) {
        if (!name.empty() && EnumNames<E>()[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine
