#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/scene/asset.h"
#include "engine/ui/text_lines.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

/// Plain UTF-8 text. What does not fit its rectangle is drawn all the same, past the edge.
class UiText : public UiGraphic {
public:
    std::string text;
    Asset<Font> font;  ///< Empty for the standard one.
    float fontSize = 28;
    float minFontSize = 0;  ///< Above 0, the text shrinks as far as this to fit.
    UiAlign align = UiAlign::Left;
    bool wrap = true;
    float lineSpacing = 1;
    float tracking = 0;  ///< Extra room between letters, in font sizes.
    Color shadow = colors::clear;

    UiText() { catchesPointer = false; }

    static void Describe(Type<UiText>& type);

    /// The translation of this phrase id, where there is one, replaces `text` now and whenever the language changes.
    void SetPhrase(std::string id);
    const std::string& Phrase() const { return phrase; }

    /// Whether, as last laid out, the text runs past its rectangle or had a word split. For tests of translations.
    bool IsClipped();

    /// Draws into the font, at the sizes at which this text is measured and drawn, the printable ASCII letters and
    /// those of its text, so that showing it later adds nothing to the font's cache.
    void LoadGlyphs();
    /// Makes room for laying out a text the length of a short sentence, or of its own if longer, so that a hidden text
    /// shown for the first time in play takes no memory then.
    void KeepRoom();

    float ContentLength(UiAxis axis) override;
    void Draw(Overlay& overlay, const ShownElement& element) override;

protected:
    void OnCreate() override;

private:
    /// Lines, and what they were made from, so that an unchanged text costs one comparison a frame.
    struct Setting {
        std::string text;
        TextLines::Style style;
        float minFontSize = 0;
        Vec2 room;
        TextLines lines;
    };

    void Translate();
    Font& UsedFont();
    const TextLines& Set(Setting& setting, Vec2 room);
    const TextLines& Fitted();
    void DrawLetters(Overlay& overlay, Overlay::Style style, Vec2 pixelShift);

    std::string phrase;
    Setting unbounded;
    Setting wrapped;
    Setting fitted;
};

}  // namespace engine
