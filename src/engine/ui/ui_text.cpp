/*
 * Translates, measures and draws a text. Set breaks the text into lines for a given room and
 * remembers the result; measuring for layout, the clipping test and drawing all go through it.
 * Drawing then places each glyph on the screen's pixel grid. LoadGlyphs and KeepRoom do work ahead
 * of time that the first showing would otherwise have to do.
 */
#include "engine/ui/ui_text.h"

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

constexpr auto standardFont = "DejaVuSans";
constexpr float shadowDistance = 0.06f;  ///< In font sizes.
constexpr float fitTolerance = 0.5f;
/// The room that `KeepRoom` makes: enough for a prompt, a name or an objective.
constexpr size_t lettersKept = 48, linesKept = 2;

bool Overflows(const TextLines& lines, Vec2 room) {
    // Infinite room makes the excess negative, so a direction without a limit never counts as
    // overflowing.
    const Vec2 excess = lines.Extent() - room;
    return lines.SplitsAWord() || std::max(excess.x, excess.y) > fitTolerance;
}

}  // namespace

void UiText::Describe(Type<UiText>& type) {
    type.Extends<UiGraphic>();
    type.Field("text", &UiText::text);
    type.Field("phrase", &UiText::Phrase, &UiText::SetPhrase);
    type.Field("font", &UiText::font);
    type.Field("fontSize", &UiText::fontSize);
    type.Field("minFontSize", &UiText::minFontSize);
    type.Field("align", &UiText::align);
    type.Field("wrap", &UiText::wrap);
    type.Field("lineSpacing", &UiText::lineSpacing);
    type.Field("tracking", &UiText::tracking);
    type.Field("shadow", &UiText::shadow);
    type.Operation("IsClipped", &UiText::IsClipped);
}

void UiText::OnCreate() {
    // Comes before LoadGlyphs, so that the letters loaded are those of the translation.
    Translate();
    // Holding only itself, the listener needs no memory of its own, for a text may first be shown in play.
    Localization::Get().changed.Subscribe(*this, [this] { Translate(); });
    LoadGlyphs();
}

void UiText::LoadGlyphs() {
    Font& face = UsedFont();
    // Worked out as in DrawLetters, for glyphs are requested by pixel size: a font size of 28 at a
    // scale of 1.33 asks for 37.
    const int drawnSize = std::max(RoundToInt(fontSize * UiRoot::Scale()), 1);
    const auto load = [&](char32_t character) {
        face.GlyphFor(character, TextLines::measuringSize);
        face.GlyphFor(character, drawnSize);
    };
    constexpr char32_t firstPrintable = ' ', lastPrintable = '~';
    for (char32_t character = firstPrintable; character <= lastPrintable; ++character) load(character);
    for (std::string_view rest = text; !rest.empty();) load(PopCharacter(rest));
}

void UiText::KeepRoom() {
    // Counted in bytes, as the string's size is, so letters outside ASCII take more than one each.
    const size_t letters = std::max(text.size(), lettersKept);
    text.reserve(letters);
    // Each setting copies the text and holds its own lines, so each needs the room.
    for (Setting* setting : {&unbounded, &wrapped, &fitted}) {
        setting->text.reserve(letters);
        setting->lines.KeepRoom(letters, linesKept);
    }
}

Font& UiText::UsedFont() {
    // The standard font is stored in the field, which is then no longer empty.
    if (!font) font = Load<Font>(standardFont);
    return *font;
}

void UiText::SetPhrase(std::string id) {
    phrase = std::move(id);
    Translate();
}

void UiText::Translate() {
    // An id without a translation leaves the text as it was.
    if (const std::string& translation = Localization::Get().Translate(phrase); !translation.empty())
        text = translation;
}

const TextLines& UiText::Set(Setting& setting, Vec2 room) {
    TextLines::Style style{&UsedFont(), fontSize, tracking, lineSpacing};
    if (setting.text == text && setting.style == style && setting.minFontSize == minFontSize && setting.room == room) {
        return setting.lines;
    }
    setting.text = text;
    // Stored before any shrinking, so that the next call, which starts from the full font size
    // again, finds it equal and skips the search.
    setting.style = style;
    setting.minFontSize = minFontSize;
    setting.room = room;

    const float maxWidth = wrap ? room.x + fitTolerance : infinity;
    setting.lines.Set(text, style, maxWidth);
    // Goes down a unit at a time and ends exactly on the minimum: from 28 with a minimum of 25.5,
    // it tries 27, 26 and 25.5. The text may still overflow there, which IsClipped then reports.
    while (minFontSize > 0 && style.size > minFontSize && Overflows(setting.lines, room)) {
        style.size = std::max(style.size - 1, minFontSize);
        setting.lines.Set(text, style, maxWidth);
    }
    return setting.lines;
}

const TextLines& UiText::Fitted() {
    return Set(fitted, Rect().Size());
}

bool UiText::IsClipped() {
    return Overflows(Fitted(), Rect().Size());
}

float UiText::ContentLength(UiAxis axis) {
    if (axis == horizontal) return Set(unbounded, Vec2(infinity)).Extent().x;
    // Uses the width the rectangle has now, so the horizontal pass of the layout must have run.
    // The three settings are separate so that measuring and drawing in turn do not discard each
    // other's lines.
    return Set(wrapped, {Rect().Size().x, infinity}).Extent().y;
}

void UiText::Draw(Overlay& overlay, const ShownElement& element) {
    const Overlay::Style style = StyleFor(element);
    if (style.color.a <= 0 || text.empty()) return;
    // The shadow goes first, so the letters cover it, and it takes on their alpha, so both fade
    // together.
    if (shadow.a > 0) {
        const float pixels = std::max(std::round(fontSize * shadowDistance * UiRoot::Scale()), 1.f);
        DrawLetters(overlay, {.color = shadow.WithAlpha(shadow.a * style.color.a), .clip = style.clip},
                    {pixels, -pixels});
    }
    DrawLetters(overlay, style, {});
}

void UiText::DrawLetters(Overlay& overlay, Overlay::Style style, Vec2 pixelShift) {
    // This must come before the glyphs are fetched through `font`, for it is what fills in the
    // standard font when none is set.
    const TextLines& lines = Fitted();
    const UiBox box = Rect().LocalBox();
    const Vec2 fractions = Fractions(align);
    // A text 40 high in a box of 100 leaves 60 spare; with a vertical fraction of 0.5, it starts
    // 30 below the top edge.
    const float top = box.max.y - (box.Size().y - lines.Extent().y) * (1 - fractions.y);
    const int pixelSize = std::max(RoundToInt(lines.FontSize() * UiRoot::Scale()), 1);

    // Each glyph keeps its own pixels and starts on a whole screen pixel, so that upright text is sharp.
    const Mat4 toScreen = Object().WorldMatrix();
    // Takes the interface scale out again, because glyph sizes are already in pixels. The last
    // column is replaced for every letter.
    Mat4 glyphToScreen = toScreen / UiRoot::Scale();
    for (size_t index = 0; index < lines.Lines().size(); ++index) {
        const TextLines::Line& line = lines.Lines()[index];
        const Vec2 start(box.min.x + (box.Size().x - line.width) * fractions.x, top - lines.Baseline(index));
        for (const TextLines::Letter& letter : lines.Letters(line)) {
            const Font::Glyph glyph = font->GlyphFor(letter.character, pixelSize);
            // A glyph without an atlas has nothing to draw. The other letters stay in place, since
            // their positions come from the lines.
            if (!glyph.atlas) continue;
            const Vec2 pen(toScreen * Vec4(start.x + letter.x, start.y, 0, 1));
            glyphToScreen[3] = Vec4(glm::round(pen) + pixelShift, 0, 1);
            style.texture = glyph.atlas;
            const UiBox uv{{glyph.uvTopLeft.x, glyph.uvBottomRight.y}, {glyph.uvBottomRight.x, glyph.uvTopLeft.y}};
            AddQuad(overlay, style, glyphToScreen, {glyph.offset, glyph.offset + glyph.size}, uv);
        }
    }
}

}  // namespace engine
