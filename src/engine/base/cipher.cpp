/*
 * Encrypts and decrypts byte strings with AES-CBC through OpenSSL, and converts bytes to and from
 * Base64. Both directions share `Transform`; `Encrypt` puts the vector it drew in front of the
 * cipher text, and `Decrypt` splits it off again from there.
 */
#include "engine/base/cipher.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

constexpr size_t blockSize = 16;

// The values are the ones `EVP_CipherInit_ex` takes for its direction.
enum Direction { decrypting = 0, encrypting = 1 };

const uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}
uint8_t* Buffer(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// `iv` must be one block long, as OpenSSL gets only a pointer to it.
Result<std::string> Transform(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    if (!cipher) return Failure{"the encryption key must be 16, 24 or 32 bytes long"};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32. `resize` later cuts the
    // string to what was written.
    std::string output(input.size() + blockSize, '\0');
    int body = 0, tail = 0;
    const bool done = EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction) &&
                      EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), input.size()) &&
                      EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
    if (!done) return Failure{"the data is damaged or was encrypted with another key"};
    output.resize(body + tail);
    return output;
}

}  // namespace

Result<std::string> Encrypt(std::string_view plain, std::string_view key) {
    // Not from the game's seedable source: a vector must never repeat.
    std::string iv(blockSize, '\0');
    if (RAND_bytes(Buffer(iv), blockSize) != 1) return Failure{"the system has no randomness to give"};
    Result<std::string> sealed = Transform(encrypting, plain, key, iv);
    if (sealed) sealed->insert(0, iv);
    return sealed;
}

Result<std::string> Decrypt(std::string_view sealed, std::string_view key) {
    // The shortest sealed data is the vector and one block, because even empty text is padded to a
    // block.
    if (sealed.size() < 2 * blockSize) return Failure{"the data is too short to be encrypted"};
    return Transform(decrypting, sealed.substr(blockSize), key, sealed.substr(0, blockSize));
}

std::string EncodeBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, take 4 characters: 5 bytes give 7 / 3 * 4 = 8. The library's
    // closing zero falls on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Buffer(text), Bytes(bytes), bytes.size());
    return text;
}

Result<std::string> DecodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int count = text.size() % 4 == 0 ? EVP_DecodeBlock(Buffer(bytes), Bytes(text), text.size()) : -1;
    // The library counts the padding as bytes of zero.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The -1 for a bad length or character is caught here too. "TQ==" counts as 3 bytes, less 2 of
    // padding, which leaves 1.
    if (count < padding) return Failure{"the text is not Base64"};
    bytes.resize(count - padding);
    return bytes;
}

}  // namespace engine
