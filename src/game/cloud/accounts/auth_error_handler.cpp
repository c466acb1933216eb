#include "game/cloud/accounts/auth_error_handler.h"

#include "engine/widgets/localization.h"

namespace oncoming {
namespace {

constexpr int kFirstCode = -1;
constexpr int kLastCode = 78;

std::string Explanation(int code) {
    if (code < kFirstCode || code > kLastCode) return Localization::Get("account.error.unexpected", {{"code", code}});
    const std::string key = fmt::format("account.error.{}", code);
    return Localization::Has(key) ? Localization::Get(key) : "";
}

}  // namespace

std::string AuthErrorHandler::CreateErrorMessage(int code) {
    return Localization::Get("account.error") + " " + Explanation(code);
}

}  // namespace oncoming
