/*
 * Checks AES-128 in CBC mode against published vectors, then its behaviour at the edges: chaining,
 * padding, empty input and wrong sizes. Encrypt and Decrypt return a result that may be absent, so
 * the tests first ask whether there is one and then compare the bytes.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Aes128Cbc.h"
#include "tests/engine/crypto/Hex.h"

namespace {

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt) and F.2.2 (CBC-AES128.Decrypt).
const auto Key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const auto Iv = FromHex("000102030405060708090a0b0c0d0e0f");
const auto Plain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51 "
    "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
const auto Cipher = FromHex(
    "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2 "
    "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7");

TEST(Aes128Cbc, MatchesNistVectors) {
    // Four blocks of 16 bytes; catches a slip in the hex constant before the cipher is blamed.
    ASSERT_EQ(Plain.size(), 64u);
    auto encrypted = eng::Aes128Cbc::Encrypt(Key, Iv, Plain);
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(ToHex(*encrypted), ToHex(Cipher));

    auto decrypted = eng::Aes128Cbc::Decrypt(Key, Iv, Cipher);
    ASSERT_TRUE(decrypted);
    EXPECT_EQ(ToHex(*decrypted), ToHex(Plain));
}

TEST(Aes128Cbc, ChainsAcrossBlocksAndAddsNoPadding) {
    // One block alone equals the first block of the chained vector; no 17th byte appears.
    std::vector<std::uint8_t> first(Plain.begin(), Plain.begin() + 16);
    // In CBC the first block depends on nothing but the key, the IV and itself, so the later
    // blocks cannot change it.
    auto one = eng::Aes128Cbc::Encrypt(Key, Iv, first);
    ASSERT_TRUE(one);
    EXPECT_EQ(ToHex(*one), ToHex(std::vector<std::uint8_t>(Cipher.begin(), Cipher.begin() + 16)));

    // Decrypting keeps whatever padding the caller added (here zeros).
    std::vector<std::uint8_t> padded = {'h', 'i'};
    padded.resize(16, 0);
    auto back = eng::Aes128Cbc::Decrypt(Key, Iv, *eng::Aes128Cbc::Encrypt(Key, Iv, padded));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, padded);

    // No input counts as zero whole blocks: the result is present and holds no bytes, unlike a
    // refusal.
    auto empty = eng::Aes128Cbc::Encrypt(Key, Iv, {});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(Aes128Cbc, RefusesWrongSizes) {
    const std::vector<std::uint8_t> block(16, 1), partial(15, 1), longer(17, 1);
    EXPECT_FALSE(eng::Aes128Cbc::Encrypt(Key, Iv, partial));
    EXPECT_FALSE(eng::Aes128Cbc::Encrypt(Key, Iv, longer));
    EXPECT_FALSE(eng::Aes128Cbc::Decrypt(Key, Iv, partial));
    EXPECT_FALSE(eng::Aes128Cbc::Encrypt(partial, Iv, block));
    EXPECT_FALSE(eng::Aes128Cbc::Encrypt(Key, longer, block));
    // 24 bytes is a valid key length for AES-192, but here the key must have 16.
    EXPECT_FALSE(
        eng::Aes128Cbc::Decrypt(FromHex("2b7e151628aed2a6abf7158809cf4f3c2b7e151628aed2a6"), Iv, block));
}

}  // namespace
