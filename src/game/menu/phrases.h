#pragma once

#include "engine/ui/ui_text.h"
#include "game/prelude.h"

/// Shows the translation of `id`, in whatever language is chosen later too, or else `id` itself.
inline void ShowPhrase(UiText& label, const std::string& id) {
    if (label.Phrase() == id) return;
    label.text = id;
    label.SetPhrase(id);
}
