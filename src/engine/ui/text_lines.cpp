/*
 * Breaks a text into lines and places each letter relative to the start of its line. Set appends
 * characters to the last line, and when one ends beyond the width, Wrap carries the unfinished
 * word over to a new line. Lines are ranges in one shared list of letters. The count and width of
 * the last line are valid only after FinishLine, which is why Set ends with it.
 */
#include "engine/ui/text_lines.h"

#include "engine/base/text.h"
#include "engine/render/font.h"

namespace engine {

void TextLines::Set(std::string_view text, const Style& newStyle, float maxWidth) {
    style = newStyle;
    const Font::Metrics metrics = style.font->MetricsFor(measuringSize);
    const float scale = style.size / measuringSize;
    ascent = metrics.ascent * scale;
    descent = metrics.descent * scale;
    pitch = metrics.lineHeight * scale * style.lineSpacing;
    splitsAWord = false;
    letters.clear();
    // There is a line from the start, because Append and Wrap read the last one; an empty text
    // keeps it with no letters.
    lines.assign(1, {});

    while (!text.empty()) {
        const char32_t character = PopCharacter(text);
        if (character == '\n') {
            BreakBefore(letters.size());
        } else if (character != '\r') {
            Append(character == '\t' ? ' ' : character);
            if (letters.back().x + letters.back().advance > maxWidth) Wrap();
        }
    }
    FinishLine(letters.size());
}

void TextLines::KeepRoom(size_t letterCount, size_t lineCount) {
    letters.reserve(letterCount);
    lines.reserve(lineCount);
}

Vec2 TextLines::Extent() const {
    // A text of nothing but line breaks has lines but no letters, and so no extent.
    if (letters.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width, Baseline(lines.size() - 1) + descent};
}

void TextLines::Append(char32_t character) {
    const float scale = style.size / measuringSize;
    float x = 0;
    if (letters.size() > lines.back().first) {
        const Letter& before = letters.back();
        const float kerning = style.font->Kerning(before.character, character, measuringSize) * scale;
        x = before.x + before.advance + kerning + style.tracking * style.size;
    }
    letters.push_back({character, x, style.font->GlyphFor(character, measuringSize).advance * scale});
}

void TextLines::Wrap() {
    const size_t first = lines.back().first;
    const size_t last = letters.size() - 1;
    // A space may hang over the edge, as FinishLine leaves it out. A letter alone on its line
    // stays there however wide it is, or the line before it would be empty.
    if (last == first || letters[last].character == ' ') return;
    size_t wordStart = last;
    while (wordStart > first && letters[wordStart - 1].character != ' ') --wordStart;
    splitsAWord = splitsAWord || wordStart == first;
    // In "ab cde" with an overflowing "e", the break goes before "c". In "abcde" the word fills
    // the line, so only "e" moves.
    BreakBefore(wordStart == first ? last : wordStart);
}

void TextLines::BreakBefore(size_t next) {
    FinishLine(next);
    lines.push_back({.first = next});
    // Carried letters keep their spacing: places 30 and 40 become 0 and 10. At a line end there
    // are none to move yet.
    const float shift = next < letters.size() ? letters[next].x : 0;
    for (Letter& letter : std::span(letters).subspan(next)) letter.x -= shift;
}

// Trailing spaces stay in `letters` but not in the line's count or width, so the next line may
// start beyond the end of this range.
void TextLines::FinishLine(size_t end) {
    Line& line = lines.back();
    while (end > line.first && letters[end - 1].character == ' ') --end;
    line.count = end - line.first;
    line.width = line.count > 0 ? letters[end - 1].x + letters[end - 1].advance : 0;
}

}  // namespace engine
