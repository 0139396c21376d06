/*
 * Wraps OpenSSL calls in functions that take and return whole byte strings and turn a failure into
 * std::runtime_error. Encryption and decryption share runCipher, which differs between them by a
 * flag and the message. No state is kept between calls.
 */
#include "core/data/SaveCrypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace lingka::crypto {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Lets the unique_ptr free the context on each way out of runCipher, the throws included.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string runCipher(std::string_view key, std::string_view input, bool encrypt) {
    // OpenSSL gets only a pointer and reads 32 bytes from it, so a shorter key would be read past
    // its end.
    if (key.size() != 32) throw std::runtime_error("AES 密钥长度应为 32 字节");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("无法创建加密上下文");
    const unsigned char iv[16] = {};
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), iv, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("无法初始化 AES");
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, bytesOf(input), static_cast<int>(input.size())) != 1)
        throw std::runtime_error(encrypt ? "加密失败" : "解密失败");
    // Handles the last block, and on decryption checks the padding. 20 plain bytes give written 16
    // and tail 16; decrypting those 32 gives 16 and 4.
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &tail) != 1)
        throw std::runtime_error(encrypt ? "加密失败" : "解密失败: 长度或填充无效");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

std::string sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length != 32)
        throw std::runtime_error("SHA-256 计算失败");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string toLowerHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would give a negative index. 0xAF becomes "af".
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0f];
    }
    return out;
}

std::string base64Encode(std::string_view bytes) {
    // Four characters per started group of three, plus the NUL that EVP_EncodeBlock writes. 5
    // bytes reserve 9 and keep 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(bytes),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string base64Decode(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) throw std::runtime_error("Base64 为空");
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    if (text.size() % 4 != 0) throw std::runtime_error("Base64 长度无效");
    std::size_t padding = 0;
    // The text has at least four characters here, so looking two back stays in range.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Only the counted padding at the end may be "="; one further forward is refused.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!isBase64Char(text[i])) throw std::runtime_error("Base64 含有无效字符");
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(text),
                                  static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) throw std::runtime_error("Base64 无效");
    // EVP_DecodeBlock returns padding as zero bytes: "TQ==" gives 3 bytes, of which 1 is kept.
    out.resize(out.size() - padding);
    return out;
}

std::string aes256CbcEncrypt(std::string_view key, std::string_view plain) { return runCipher(key, plain, true); }

std::string aes256CbcDecrypt(std::string_view key, std::string_view cipher) {
    // Padding makes even an empty plain text one block long, so an empty ciphertext is never
    // valid.
    if (cipher.empty() || cipher.size() % 16 != 0) throw std::runtime_error("解密失败: 密文长度无效");
    return runCipher(key, cipher, false);
}

}  // namespace lingka::crypto
