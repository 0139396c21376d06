// The primitives of the save file, on OpenSSL's EVP interface: SHA-256,
// standard Base64 without line breaks, and AES-256-CBC with PKCS#7 padding
// and a zero IV. Byte strings are carried in std::string.
#pragma once

#include <string>
#include <string_view>

namespace lingka::crypto {

// The 32-byte digest.
std::string sha256(std::string_view bytes);
std::string toLowerHex(std::string_view bytes);

std::string base64Encode(std::string_view bytes);
// Strict standard Base64 (surrounding white space ignored); throws std::runtime_error.
std::string base64Decode(std::string_view text);

// key: exactly 32 bytes. Decryption throws std::runtime_error on a ciphertext
// of the wrong length or with bad padding.
std::string aes256CbcEncrypt(std::string_view key, std::string_view plain);
std::string aes256CbcDecrypt(std::string_view key, std::string_view cipher);

}  // namespace lingka::crypto
