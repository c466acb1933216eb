// Why a request to the backend failed.
#pragma once

#include <stdexcept>
#include <string>

namespace oncoming {

/// The account screens turn these numbers into words.
enum class BackendCode {
    Failure = 1,
    EmailInUse = 8,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    AccountNotFound = 14,
    InvalidToken = 17,
    ExpiredToken = 18,
    Network = 19,
    WeakPassword = 23,
    NotSignedIn = 24,
    MissingEmail = 37,
    MissingPassword = 38,
};

/// The message never quotes a password or a token.
class BackendError : public std::runtime_error {
public:
    explicit BackendError(const std::string& message, BackendCode code = BackendCode::Failure)
        : runtime_error(message), code(code) {}

    BackendCode code;
};

inline void RefuseUnless(bool holds, const char* otherwise, BackendCode code = BackendCode::Failure) {
    if (!holds) throw BackendError(otherwise, code);
}

}  // namespace oncoming
