#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/signal.h"

namespace engine {

/// Phrases by id in the player's language. "data/languages.json" lists the languages by name, the default first, and
/// "lang/<name>.json" holds each one's phrases. The choice is remembered between runs.
class Localization : public Service<Localization>, public Entity {
public:
    /// Raised when the language changes, and in every new scene between the creation and the start hooks, so whoever
    /// subscribes at creation needs to translate nowhere else.
    Event changed;

    /// Reads every language, so that a damaged one throws its ContentError now and not when a player picks it.
    Localization();

    const std::vector<std::string>& Languages() const { return names; }
    int CurrentIndex() const { return current; }
    /// An index outside the list is logged and changes nothing.
    void SetLanguage(int index);

    /// Empty when the current language has no such phrase.
    const std::string& Translate(std::string_view id) const;

private:
    using Phrases = std::map<std::string, std::string, std::less<>>;

    std::vector<std::string> names;
    std::vector<Phrases> languages;
    int current = 0;
};

/// The phrase in the current language, or `fallback` when there is none.
std::string Translate(std::string_view id, std::string_view fallback = {});

}  // namespace engine
