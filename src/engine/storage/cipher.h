// Encryption of a file's bytes under a password.
#pragma once

#include <string>
#include <string_view>

namespace oncoming {

[[nodiscard]] std::string Encrypt(std::string_view plain, std::string_view password);
/// Throws for a wrong password or altered bytes.
[[nodiscard]] std::string Decrypt(std::string_view sealed, std::string_view password);

}  // namespace oncoming
