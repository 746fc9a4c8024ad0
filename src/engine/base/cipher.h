#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.h"

/// Strings hold bytes here. Safe on any thread.
namespace engine {

/// A fresh 16-byte initialisation vector, then the AES-CBC cipher text with PKCS7 padding. The key's length, 16, 24 or
/// 32 bytes, picks the strength.
Result<std::string> Encrypt(std::string_view plain, std::string_view key);
Result<std::string> Decrypt(std::string_view sealed, std::string_view key);

std::string EncodeBase64(std::string_view bytes);
Result<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
