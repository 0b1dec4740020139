/*
 * Encrypts or decrypts whole blocks with AES-128 in CBC mode through OpenSSL's EVP interface. Both
 * public methods go through Run and differ only in the direction flag. Wrong lengths and reported
 * OpenSSL failures give nullopt; otherwise the output is as long as the input, and any padding is
 * the caller's business.
 */
#include "engine/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace eng {
namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::vector<std::uint8_t>> Run(bool encrypt, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> data) {
    // OpenSSL gets bare pointers to the key and IV, without lengths, so their sizes have to be
    // checked here.
    if (key.size() != Aes128Cbc::KeySize || iv.size() != Aes128Cbc::BlockSize) return std::nullopt;
    if (data.size() % Aes128Cbc::BlockSize != 0) return std::nullopt;
    std::vector<std::uint8_t> out(data.size());
    // Empty input succeeds with an empty result, distinct from nullopt.
    if (data.empty()) return out;

    // Owned by a unique_ptr so that the early returns below free it.
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Whole blocks in, whole blocks out: OpenSSL must not add or strip PKCS#7 padding.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        return std::nullopt;
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    // With padding off no block is held back: 48 bytes in give written 48 and tail 0.
    if (static_cast<std::size_t>(written + tail) != data.size()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Aes128Cbc::Encrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data) {
    return Run(true, key, iv, data);
}

std::optional<std::vector<std::uint8_t>> Aes128Cbc::Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data) {
    return Run(false, key, iv, data);
}

}  // namespace eng
