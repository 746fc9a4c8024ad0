/*
 * Loads the phrase table of each listed language at start-up and answers lookups from the one at
 * `current`. `names` and `languages` are filled in the same order, so one index serves both. The
 * preference stores the name instead of the index, so reordering the list does not change a
 * player's choice.
 */
#include "engine/localization/localization.h"

#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/scene/codec.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr auto listFile = "data/languages.json";
constexpr auto preferenceKey = "Language";

}  // namespace

Localization::Localization() {
    const Assets& assets = Assets::Get();
    if (assets.Exists(listFile)) assets.ReadInto(listFile, names);
    for (const std::string& name : names) assets.ReadInto(fmt::format("lang/{}.json", name), languages.emplace_back());

    // A saved name that is not in the list leaves `current` at 0, the default language.
    const auto chosen = std::ranges::find(names, Preferences::Get().GetText(preferenceKey));
    if (chosen != names.end()) current = static_cast<int>(chosen - names.begin());
    Scenes::Get().created.Subscribe(*this, [this] { changed(); });
}

void Localization::SetLanguage(int index) {
    if (index < 0 || index >= std::ssize(names)) return LogError("There is no language at index {}", index);
    // Choosing the current language again neither saves nor raises `changed`.
    if (std::exchange(current, index) == index) return;
    Preferences::Get().Set(preferenceKey, names[index]);
    changed();
}

const std::string& Localization::Translate(std::string_view id) const {
    // Gives the returned reference something that outlives the call.
    static const std::string none;
    if (languages.empty()) return none;
    const auto found = languages[current].find(id);
    return found == languages[current].end() ? none : found->second;
}

std::string Translate(std::string_view id, std::string_view fallback) {
    const std::string& phrase = Localization::Get().Translate(id);
    return phrase.empty() ? std::string(fallback) : phrase;
}

}  // namespace engine
