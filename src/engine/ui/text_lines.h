#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

class Font;

/// A text broken into lines. It is measured at one fixed size and scaled, so it breaks alike on every screen.
class TextLines {
public:
    /// Pixels.
    static constexpr int measuringSize = 32;

    struct Style {
        Font* font = nullptr;
        float size = 0;
        float tracking = 0;  ///< In font sizes, as is `lineSpacing`.
        float lineSpacing = 1;

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        char32_t character;
        float x;  ///< From the start of its line.
        float advance;
    };

    struct Line {
        size_t first;
        size_t count;
        float width;
    };

    /// Breaks at line ends, then at spaces, and inside a word only when the word alone is wider than `maxWidth`.
    void Set(std::string_view text, const Style& newStyle, float maxWidth);
    /// So that setting a text of up to that many letters and lines takes no more memory.
    void KeepRoom(size_t letterCount, size_t lineCount);

    std::span<const Line> Lines() const { return lines; }
    std::span<const Letter> Letters(const Line& line) const {
        return std::span(letters).subspan(line.first, line.count);
    }
    float FontSize() const { return style.size; }
    Vec2 Extent() const;
    /// How far below the top of the text a line's baseline lies.
    float Baseline(size_t line) const { return ascent + pitch * static_cast<float>(line); }
    bool SplitsAWord() const { return splitsAWord; }

private:
    void Append(char32_t character);
    void Wrap();
    /// Ends the last line before letter `next`, which starts a new one.
    void BreakBefore(size_t next);
    void FinishLine(size_t end);

    Style style;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    float ascent = 0;
    float descent = 0;
    float pitch = 0;
    bool splitsAWord = false;
};

}  // namespace engine
