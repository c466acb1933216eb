// The backend's numbered account errors in the player's words.
#pragma once

#include <string>

namespace oncoming::AuthErrorHandler {

[[nodiscard]] std::string CreateErrorMessage(int code);

}  // namespace oncoming::AuthErrorHandler
