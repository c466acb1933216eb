/*
 * Seals text under a password and opens it again with libsodium. Encrypt fills a header with a
 * random salt and nonce, and Decrypt reads both back from it, so the password alone rebuilds the
 * key. The sealed bytes are the salt, the nonce, the authentication tag and then the encrypted
 * text, and both functions rely on that order.
 */
#include "engine/storage/cipher.h"

#include <sodium.h>

namespace oncoming {
namespace {

/// The salt and the nonce come first.
constexpr std::size_t kHeaderBytes = crypto_pwhash_SALTBYTES + crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kHeaderBytes + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::array<unsigned char, crypto_secretbox_KEYBYTES> KeyFor(std::string_view password, const unsigned char* salt) {
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
    if (sodium_init() < 0 || crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt,
                                           crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                           crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("cannot derive a key");
    }
    return key;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view password) {
    std::string sealed(plain.size() + kOverhead, 0);
    unsigned char* header = Bytes(sealed);
    randombytes_buf(header, kHeaderBytes);
    crypto_secretbox_easy(header + kHeaderBytes, Bytes(plain), plain.size(), header + crypto_pwhash_SALTBYTES,
                          KeyFor(password, header).data());
    return sealed;
}

std::string Decrypt(std::string_view sealed, std::string_view password) {
    // Taking the larger size first keeps the unsigned subtraction from wrapping: with an overhead
    // of 56, a text of 10 bytes gives 56 - 56 = 0.
    std::string plain(std::max(sealed.size(), kOverhead) - kOverhead, 0);
    const unsigned char* header = Bytes(sealed);
    // The length test comes first, so that no salt or nonce is read from a text too short to hold
    // them.
    if (sealed.size() < kOverhead ||
        crypto_secretbox_open_easy(Bytes(plain), header + kHeaderBytes, sealed.size() - kHeaderBytes,
                                   header + crypto_pwhash_SALTBYTES, KeyFor(password, header).data()) != 0) {
        throw std::runtime_error("the password is wrong or the file is damaged");
    }
    return plain;
}

}  // namespace oncoming
