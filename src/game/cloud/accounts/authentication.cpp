#include "game/cloud/accounts/authentication.h"

#include "game/cloud/accounts/auth_error_handler.h"
#include "game/cloud/database/cloud_manager.h"
#include "game/cloud/saves/functions_manager.h"
#include "game/core/single_instance.h"

namespace oncoming {
namespace {

constexpr float kDataStartDelay = 1;
constexpr Color kErrorColor{1, 0, 0};

/// Set from signing in until the restore has ended. An account that is signed in without its data would have its
/// cloud save replaced by this device's, so a run that finds it set signs out.
constexpr char kRestorePending[] = "RestorePending";

}  // namespace

void Authentication::Awake() {
    if (!ClaimInstance(*this)) return;
    GetObject().MakePersistent();
    InitializeWithoutAuth();
    eventActivateUi.AddListener(this, &Authentication::Activate);
}

Routine Authentication::InitializeWithoutAuth() {
    co_await Delay(kDataStartDelay);
    CloudManager::instance->Initialize();
    DataBase::Initialize(saveMode);
}

void Authentication::Start() {
    if (const DependencyStatus status = Backend::CheckDependencies(); status != DependencyStatus::Available) {
        return Log::Error("Could not resolve all nimbra dependencies: {}", status);
    }
    auth_ = Backend::Default().Accounts();
    auth_->changed.AddListener(this, &Authentication::UpdateUserStatus);
    if (Preferences().Load(kRestorePending, false)) {
        Logout();
        Preferences().Save(kRestorePending, false);
    }
    UpdateUserStatus();
    CheckForAutoLogin();
}

Routine Authentication::CheckForAutoLogin() {
    co_await EndOfFrame();
    if (!User()) co_return;
    try {
        co_await auth_->Reload();
    } catch (const BackendError& failure) {
        Log::Debug("Authentication: the account was not reloaded: {}", failure.what());
    }
    if (!User()) co_return;
    Log::Debug("Authentication: AutoLogin: success");
    LoginSuccess();
}

void Authentication::LoginSuccess() const {
    const Account user = User().value_or(Account());
    Log::Debug("Authentication: LoginSuccess: UserId={} DisplayName={}", user.userId, user.displayName);
}

void Authentication::ContinueWithStartPanel() {
    ShowPanel(panelStart);
    ShowMessage("", false);
}

Routine Authentication::LoginAsync(std::string email, std::string password) {
    const auto turn = co_await busy_.Acquire();
    Preferences().Save(kRestorePending, true);
    try {
        co_await auth_->SignIn(std::move(email), std::move(password));
        co_await RestoreSaves();
    } catch (const BackendError& failure) {
        ShowFailure("account.login_failed", failure);
    }
    Preferences().Save(kRestorePending, false);
}

Task<> Authentication::RestoreSaves() {
    ShowMessage(Localization::Get("account.loading_saves"), false);
    try {
        co_await FunctionsManager::instance->LoadAllData();
        const Account user = User().value_or(Account());
        Log::Debug("Successful log in. DisplayName={} UserId={}", user.displayName, user.userId);
        ShowMessage(Localization::Get("account.saves_loaded"), false);
        LoginSuccess();
    } catch (const std::exception& failure) {
        Log::Error("Authentication: the saves were not restored: {}", failure.what());
        ShowMessage(Localization::Get("account.saves_failed"), true);
        Logout();
    }
}

Routine Authentication::RegisterAsync(std::string name, std::string email, std::string password) {
    Log::Debug("Register: name={} email={}", name, email);
    const char* complaint = name.empty()                                       ? "account.name_empty"
                            : email.empty()                                    ? "account.email_empty"
                            : password != confirmPasswordRegisterField->Text() ? "account.passwords_differ"
                                                                               : nullptr;
    if (complaint) co_return ShowMessage(Localization::Get(complaint), true);

    const auto turn = co_await busy_.Acquire();
    try {
        co_await auth_->Create(std::move(email), std::move(password));
    } catch (const BackendError& failure) {
        co_return ShowFailure("account.registration_failed", failure);
    }
    try {
        const Account account = co_await auth_->SetDisplayName(std::move(name));
        ShowMessage(Localization::Get("account.registered", {{"name", account.displayName}}), false);
    } catch (const BackendError& failure) {
        auth_->Delete();
        ShowFailure("account.profile_failed", failure);
    }
}

void Authentication::Logout() {
    if (auth_) auth_->SignOut();
}

void Authentication::UpdateUserStatus() {
    const std::optional<Account> user = User();
    const std::string userId = user ? user->userId : "";
    if (userId != shownUserId_) {
        if (!shownUserId_.empty()) Log::Debug("Signed out {}", shownUserId_);
        if (!userId.empty()) Log::Debug("Signed in {}", userId);
        shownUserId_ = userId;
    }
    textUserStatus->SetKey(user ? "account.signed_in" : "account.signed_out");
    buttonLogout->SetActive(user.has_value());
}

void Authentication::ShowPanel(const Ref<Object>& shown) {
    for (const Ref<Object>& panel : {panelStart, panelRegistration, panelLogin}) panel->SetActive(panel == shown);
}

void Authentication::ShowMessage(const std::string& text, bool error) {
    Log::Debug("{}", text);
    textForMessage->SetText(text);
    textForMessage->color = error ? kErrorColor : kWhite;
    textForMessage->GetObject().SetActive(!text.empty());
}

void Authentication::ShowFailure(const char* key, const BackendError& failure) {
    Log::Warning("Authentication: {}", failure.what());
    ShowMessage(Localization::Get(key) + " " + AuthErrorHandler::CreateErrorMessage(static_cast<int>(failure.code)),
                true);
}

}  // namespace oncoming
