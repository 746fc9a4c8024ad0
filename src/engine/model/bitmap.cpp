/*
 * Reads PNG files into RGBA bytes, writes them back and shrinks pictures by averaging. Read and
 * Verify both go through ReadPng, which checks the chunks and the size in the header before any
 * pixel is decoded; Verify stops there. Pixels are addressed through Offset, which multiplies by
 * `width`, so the width must be set before the pixels are sized or touched.
 */
#include "engine/model/bitmap.h"

#include <algorithm>
#include <memory>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr int channels = 4;
constexpr int longestSide = 8192;

const stbi_uc* Bytes(std::string_view data) {
    return reinterpret_cast<const stbi_uc*>(data.data());
}

// Needs at least four bytes in `data`. The bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(std::string_view data) {
    const stbi_uc* bytes = Bytes(data);
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

/// A PNG is a signature and then chunks of length, type, data and checksum. The decoder ignores the checksums.
bool IsWholePng(std::string_view data) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t framing = 12;
    if (!data.starts_with(signature)) return false;
    data.remove_prefix(signature.size());
    // The 12 bytes of framing are length, type and checksum. They are subtracted from the size,
    // which the first test keeps from wrapping, instead of being added to a length that the file
    // chose.
    while (data.size() >= framing && BigEndian(data) <= data.size() - framing) {
        // The checksum covers type and data but not the length. With 13 bytes of data the chunk is
        // 17 long, its checksum starts at 21 and the next chunk at 25.
        const std::string_view chunk = data.substr(4, BigEndian(data) + 4);
        if (crc32_z(0, Bytes(chunk), chunk.size()) != BigEndian(data.substr(chunk.size() + 4))) return false;
        if (chunk == "IEND") return true;
        data.remove_prefix(chunk.size() + 8);
    }
    return false;
}

std::string ReadPng(const Path& file, glm::ivec2& size) {
    Result<std::string> data = ReadFile(file);
    if (!data) throw ContentError(data.Reason());
    if (!IsWholePng(*data) ||
        !stbi_info_from_memory(Bytes(*data), static_cast<int>(data->size()), &size.x, &size.y, nullptr)) {
        throw ContentError(file.string(), "not a PNG picture, or a damaged one");
    }
    // The size comes from the header, so an oversized picture fails before memory is taken for its
    // pixels.
    if (std::max(size.x, size.y) > longestSide) throw ContentError(file.string(), "the picture is too large");
    return std::move(*data);
}

}  // namespace

// `width` is declared before `pixels` and so is already set when Offset reads it. A 3 by 2 picture
// takes 24 bytes, zeroed by the vector.
Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height), pixels(Offset(0, height)) {
    const std::uint8_t bytes[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if (fill == colors::clear) return;
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = bytes[i % channels];
}

Bitmap Bitmap::Read(const Path& file) {
    glm::ivec2 size;
    const std::string data = ReadPng(file, size);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Bytes(data), static_cast<int>(data.size()), &size.x, &size.y, nullptr, channels),
        stbi_image_free);
    if (!decoded) throw ContentError(file.string(), "the picture cannot be decoded");
    Bitmap bitmap(size.x, size.y);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

glm::ivec2 Bitmap::Verify(const Path& file) {
    glm::ivec2 size;
    ReadPng(file, size);
    return size;
}

Result<> Bitmap::Write(const Path& file) const {
    std::string encoded;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, channels, pixels.data(), 0)) {
        return Failure{file.string() + ": the picture cannot be encoded"};
    }
    return ReplaceFile(file, encoded);
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = Pixel(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Bitmap Bitmap::Halved() const {
    Bitmap half;
    HalveInto(half);
    return half;
}

void Bitmap::HalveInto(Bitmap& half) const {
    // `half` must be another bitmap, since its size is overwritten while ours is still being read.
    // A width of 5 gives 2, and the last column is dropped; a width of 1 stays 1, with `right`
    // clamped so that the column is averaged with itself.
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.pixels.resize(half.Offset(0, half.height));
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(y * 2 + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(x * 2 + 1, width - 1);
            for (int c = 0; c < channels; ++c) {
                const int sum =
                    Pixel(x * 2, y * 2)[c] + Pixel(right, y * 2)[c] + Pixel(x * 2, below)[c] + Pixel(right, below)[c];
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, a sum of 5 gives 1.
                half.Pixel(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

}  // namespace engine
