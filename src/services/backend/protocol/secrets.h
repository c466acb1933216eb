// Random ids and tokens, and the hashes that are kept in place of secrets. All are plain ASCII.
#pragma once

#include <string>
#include <string_view>

namespace oncoming {

[[nodiscard]] std::string RandomHex(std::size_t byteCount);
/// A quick hash, fit only for secrets that are too random to guess.
[[nodiscard]] std::string Fingerprint(std::string_view secret);

/// Argon2id: slow on purpose.
[[nodiscard]] std::string HashPassword(std::string_view password);
[[nodiscard]] bool PasswordMatches(std::string_view password, const std::string& hash);

/// An installation's id is public. It is the fingerprint of the installation's secret, so nobody else can claim it.
[[nodiscard]] inline std::string DeviceIdOf(std::string_view secret) { return Fingerprint(secret); }

}  // namespace oncoming
