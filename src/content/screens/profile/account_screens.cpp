/*
 * Stacks a start panel, a login form and a registration form in one dialog, with the start panel
 * the one visible at first. Panels, text boxes and message lines are bound to fields of the
 * Authentication passed in, and the buttons call its methods, so the pieces hold no account logic
 * of their own. The component has to outlive the dialog, since the click handlers refer to it.
 */
#include "content/screens/profile/account_screens.h"

#include "content/screens/kit/kit.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr int kLongestName = 32;

// Ends both forms: Back on the left returns to the start panel, and the form's own action stands
// on the right.
Piece Actions(Authentication& account, Piece main) {
    return Grid(2, QuietButton("account.back").OnClick(account, &Authentication::ContinueWithStartPanel), main)
        .Margin({0, kSmallGap, 0, 0});
}

Piece StartPanel(Authentication& account) {
    // Logging out is the one button here with a field, which lets the component reach it later;
    // the others need just their click handlers.
    return Column(
        Body("account.about").Tint(kMutedText).Margin({0, 0, 0, kSmallGap}),
        MainButton("account.log_in", "login").OnClick(account, &Authentication::ContiniueWithLogIn),
        QuietButton("account.register", "account-plus").OnClick(account, &Authentication::ContiniueWithRegistration),
        DangerButton("account.log_out", "logout").OnClick(account, &Authentication::Logout).Into(account.buttonLogout));
}

// Both forms have an e-mail and a password box with the same captions, so the object names tell
// them apart.
Piece LoginPanel(Authentication& account) {
    return Column(TextBox("account.email").Named("LoginEmail").Into(account.emailLoginField),
                  PasswordBox("account.password").Named("LoginPassword").Into(account.passwordLoginField),
                  Actions(account, MainButton("account.log_in").OnClick(account, &Authentication::Login)));
}

Piece RegistrationPanel(Authentication& account) {
    // The repeated password has a field of its own. The form compares nothing; both entries are
    // left to Register.
    return Column(
        TextBox("account.name", kLongestName).Named("NewName").Into(account.nameRegisterField),
        TextBox("account.email").Named("NewEmail").Into(account.emailRegisterField),
        PasswordBox("account.password").Named("NewPassword").Into(account.passwordRegisterField),
        PasswordBox("account.confirm_password").Named("NewPasswordAgain").Into(account.confirmPasswordRegisterField),
        Actions(account, MainButton("account.create").OnClick(account, &Authentication::Register)));
}

// Goes back to the start panel before closing, so the next opening does not begin in a
// half-finished form.
void Close(Authentication& account) {
    account.ContinueWithStartPanel();
    account.Activate(false);
}

}  // namespace

void BuildAccountScreens(Object& parent, Authentication& account) {
    Sounding(Dialog("Account",
                    Row(Icon("cloud-sync", kTarget).Tint(kAccent),
                        Column(Title("account.title"), Caption().Into(account.textUserStatus)).Gap(0).Grow(),
                        IconButton("close").Named("CloseAccount").OnClick([&account] { Close(account); }))
                        .Gap(kPadding),
                    StartPanel(account).Into(account.panelStart), LoginPanel(account).Into(account.panelLogin).Hidden(),
                    RegistrationPanel(account).Into(account.panelRegistration).Hidden(),
                    Body().Centered().Into(account.textForMessage).Hidden()))
        .Into(account.canvasGroup)
        .AddTo(parent);
    // Comes last because the component's fields are bound by then. The dialog is not marked hidden
    // above, so this call is what closes it at the start.
    account.Activate(false);
}

}  // namespace oncoming
