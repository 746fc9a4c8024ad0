/*
 * Converts colours between text and channels. A name is looked up without regard to case and read
 * through its hex form, so `ParseDigits` does the conversion for both kinds of text; what fits
 * neither gives an empty result.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"aqua", "#0FF"},      {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"}, {"cyan", "#0FF"},
    {"fuchsia", "#F0F"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#F00"},       {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFF"},
    {"yellow", "#FF0"}};

// Three or four digits stand for one channel each; six or eight go in pairs. "F80" gives 1, 8 / 15
// and 0, and alpha keeps its 1 for want of a digit.
std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const size_t width = count > 4 ? 2 : 1;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i < count / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned level = 0;
        // The whole channel must be read: "1G" stops after the 1 and is refused.
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
        channels[i] = level / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    const std::string lower = ToLower(text);
    for (const auto& [name, hex] : namedColors) {
        // The entries start with "#", so this goes one call deeper and no further.
        if (name == lower) return ParseColor(hex);
    }
    return std::nullopt;
}

std::string ToHex(Color color) {
    // Clamped so that each channel fits two digits; 0.2 becomes 51, written 33.
    const auto level = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b), level(color.a));
}

}  // namespace engine
