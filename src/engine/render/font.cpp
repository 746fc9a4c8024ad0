#include "engine/render/font.h"

#include <freetype/freetype.h>

#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

/// Pixels. A level shows a hundred or so glyphs of each face, which take a tenth of this, and an atlas costs its size
/// twice over: here, and on the graphics card with its smaller copies.
constexpr int atlasSize = 512;
constexpr int padding = 3;  ///< Keeps neighbours out of a glyph that is shown smaller than it was drawn.

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    float PixelsPerUnit(int pixelSize) const { return static_cast<float>(pixelSize) / handle->units_per_EM; }

    std::string file;  ///< FreeType reads from this for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
};

std::shared_ptr<Font> Font::Load(const std::string& name) {
    const bool packaged = !Path(name).has_extension();
    return std::make_shared<Font>(packaged ? Path(DUSKARD_FONT_FOLDER) / (name + ".ttf") : Assets::Get().PathOf(name));
}

Font::Font(const Path& file) : face(std::make_unique<Face>()) {
    Result<std::string> data = ReadFile(file);
    if (!data) throw ContentError(data.Reason());
    face->file = std::move(*data);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->file.data());
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, bytes, static_cast<FT_Long>(face->file.size()), 0, &face->handle) ||
        !FT_IS_SCALABLE(face->handle)) {
        throw ContentError(file.string(), "not an outline font, or a damaged one");
    }
}

Font::~Font() = default;

Font::Glyph Font::GlyphFor(char32_t character, int pixelSize) {
    const int drawnSize = std::clamp(pixelSize, 1, largestDrawnSize);
    const auto [entry, isNew] = glyphs.try_emplace({character, drawnSize});
    if (isNew) entry->second = Draw(character, drawnSize);

    Glyph glyph = entry->second;
    const float stretch = static_cast<float>(pixelSize) / drawnSize;
    glyph.advance *= stretch;
    glyph.offset *= stretch;
    glyph.size *= stretch;
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, FT_Get_Char_Index(face->handle, left), FT_Get_Char_Index(face->handle, right),
                   FT_KERNING_UNSCALED, &kerning);
    return kerning.x * face->PixelsPerUnit(pixelSize);
}

Font::Metrics Font::MetricsFor(int pixelSize) const {
    const float scale = face->PixelsPerUnit(pixelSize);
    return {face->handle->ascender * scale, -face->handle->descender * scale, face->handle->height * scale};
}

Font::Glyph Font::Draw(char32_t character, int pixelSize) {
    constexpr float fixedPointOne = 65536;
    if (FT_Set_Pixel_Sizes(face->handle, 0, pixelSize) ||
        FT_Load_Char(face->handle, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face->handle->glyph;
    const glm::ivec2 size(slot.bitmap.width, slot.bitmap.rows);
    Glyph glyph{.advance = slot.linearHoriAdvance / fixedPointOne};
    if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) > atlasSize - 2 * padding) return glyph;

    const glm::ivec2 corner = Reserve(size);
    Bitmap& atlas = atlases.back()->EditPixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            atlas.Pixel(corner.x + x, corner.y + y)[3] = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
        }
    }

    // The picture takes in one empty pixel all round, so that its edges stay soft between pixels.
    glyph.offset = Vec2(slot.bitmap_left, slot.bitmap_top - size.y) - 1.f;
    glyph.size = size + 2;
    glyph.uvTopLeft = Vec2(corner - 1) / float{atlasSize};
    glyph.uvBottomRight = Vec2(corner + size + 1) / float{atlasSize};
    glyph.atlas = atlases.back().get();
    return glyph;
}

glm::ivec2 Font::Reserve(glm::ivec2 size) {
    if (nextFree.x + size.x + padding > atlasSize) {
        nextFree = {padding, nextFree.y + std::exchange(rowHeight, 0) + padding};
    }
    if (atlases.empty() || nextFree.y + size.y + padding > atlasSize) {
        atlases.push_back(std::make_shared<Texture>(Bitmap(atlasSize, atlasSize, colors::white.WithAlpha(0))));
        nextFree = {padding, padding};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(nextFree, {nextFree.x + size.x + padding, nextFree.y});
}

}  // namespace engine
