/*
 * Wraps libsodium to make random hex strings, quick fingerprints and slow password hashes. A
 * fingerprint is the same for the same secret, so it can be looked up by equality; a password hash
 * is salted and can only be verified.
 */
#include "services/backend/protocol/secrets.h"

#include <sodium.h>

namespace oncoming {
namespace {

// Gives 40 hex digits. Another size would change every fingerprint, so stored ones would no longer
// match.
constexpr std::size_t kFingerprintBytes = 20;

void StartSodium() {
    // Calling this again is harmless: sodium then returns 1, and only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("there is no source of random numbers");
}

std::string Hex(const std::vector<unsigned char>& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomHex(std::size_t byteCount) {
    StartSodium();
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string Fingerprint(std::string_view secret) {
    StartSodium();
    std::vector<unsigned char> hash(kFingerprintBytes);
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::bad_alloc();
    }
    return hash.data();
}

// The salt and the cost settings are read from `hash` itself, so hashes made with other settings
// still verify.
bool PasswordMatches(std::string_view password, const std::string& hash) {
    StartSodium();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace oncoming
