// The player's e-mail account and its screens. It also starts the player's data, a second after it wakes.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "game/core/player/data_base.h"
#include "services/backend/client/backend.h"

namespace oncoming {

class Authentication : public Component {
public:
    static inline PerRun<Ref<Authentication>> instance;
    static inline PerRun<Event<bool>> eventActivateUi;

    DataBase::VerificationOption saveMode = DataBase::VerificationOption::deviceStore;
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> panelStart, panelRegistration, panelLogin;
    /// Shown only while somebody is signed in.
    Ref<Object> buttonLogout;
    Ref<InputField> emailLoginField, passwordLoginField;
    Ref<InputField> nameRegisterField, emailRegisterField, passwordRegisterField, confirmPasswordRegisterField;
    Ref<Label> textUserStatus;
    Ref<Label> textForMessage;

    /// Empty while signed out.
    [[nodiscard]] std::optional<Account> User() const { return auth_ ? auth_->Current() : std::nullopt; }

    void Activate(bool show) { canvasGroup->GetObject().SetActive(show); }
    void ContinueWithStartPanel();
    void ContiniueWithRegistration() { ShowPanel(panelRegistration); }
    void ContiniueWithLogIn() { ShowPanel(panelLogin); }

    /// Restores the player's data from the cloud, which a remembered sign-in does not.
    void Login() { LoginAsync(emailLoginField->Text(), passwordLoginField->Text()); }
    void Register() {
        RegisterAsync(nameRegisterField->Text(), emailRegisterField->Text(), passwordRegisterField->Text());
    }
    /// The data on the device stays.
    void Logout();

private:
    void Awake() override;
    void Start() override;
    Routine InitializeWithoutAuth();
    Routine CheckForAutoLogin();
    Routine LoginAsync(std::string email, std::string password);
    Task<> RestoreSaves();
    Routine RegisterAsync(std::string name, std::string email, std::string password);

    void UpdateUserStatus();
    void LoginSuccess() const;
    void ShowPanel(const Ref<Object>& shown);
    void ShowMessage(const std::string& text, bool error);
    void ShowFailure(const char* key, const BackendError& failure);

    Ref<AccountClient> auth_;
    /// The account of the status line; empty while signed out.
    std::string shownUserId_;
    /// A button that is pressed twice has its turns one after the other.
    AsyncLock busy_;
};

/// Opens the account screens.
class ButtonActivateAuth : public Component {
public:
    Ref<Button> myButtton;

    void ActivateAuthUi() { Authentication::eventActivateUi.Invoke(true); }

private:
    void Awake() override { myButtton->onClick.AddListener(this, &ButtonActivateAuth::ActivateAuthUi); }
};

/// For trying out the crash reports.
class CrashReportInit : public Component {
public:
    void Crash() { throw std::runtime_error("CRASH"); }
};

}  // namespace oncoming
