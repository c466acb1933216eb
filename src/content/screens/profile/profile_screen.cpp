/*
 * Puts a view of the profile and an editor for it in one panel, both bound to the same
 * PlayerProfilePanel. Buttons in each call ShowEditView to switch between them, and the editor's
 * arrows, avatars and confirm button call the component too. The component sits on the very object
 * that the page fills, which lets BuildProfileScreen fetch the page's canvas group from there and
 * give it to the menu's controller.
 */
#include "content/screens/profile/profile_screen.h"

#include "content/data/game_data.h"
#include "content/screens/profile/menu_page.h"
#include "game/cloud/accounts/authentication.h"
#include "game/ui/profile/player_profile_panel.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

using namespace Theme;
using Profile = PlayerProfilePanel;

constexpr float kPanelWidth = 660;
constexpr float kPortraitSize = 168;
constexpr float kSlotSize = 80;
constexpr int kSlotsInView = 5;
// Limits typing in the nickname box; the registration form has a separate limit of 32.
constexpr int kLongestTypedName = 24;

// Used by both views, each with an image field of its own, so the editor can preview an avatar
// without touching the portrait in the info view.
Piece LargePortrait(Ref<Image>& image) {
    return Overlap(Portrait(kPortraitSize).Into(image))
        .Pad(kSmallGap)
        .Background(kWell, kRound)
        .Outline(kAccent, 3)
        .AlignX(Align::Center);
}

Piece InfoView(Profile& profile) {
    const Piece accountButton =
        QuietButton("account.title", "cloud-sync").With<ButtonActivateAuth>([](ButtonActivateAuth& opener) {
            // The opener needs the button it belongs to, and Require finds it because both are on
            // the same object.
            opener.myButtton = opener.GetObject().Require<Button>();
        });
    return Column(LargePortrait(profile.avatarImageMain),
                  Column(Title().Centered().Into(profile.playerNameTextMain),
                         Heading().Tint(kAccent).Centered().Into(profile.levelTextMain),
                         Caption().Centered().Into(profile.textPlayerId))
                      .Gap(kTightGap),
                  Grid(2, accountButton,
                       MainButton("profile.edit", "pencil").OnClick(profile, &Profile::ShowEditView, true)))
        .Gap(kWideGap);
}

/// The outer slots lie out of view, ready to slide in.
Piece AvatarStrip(Profile& profile) {
    // Slots are numbered from the left, but a click passes the distance from the middle slot. With
    // seven slots, indices 0 to 6 would give -3 to 3, and the middle one 0.
    const auto slot = [&profile](int index) {
        return Clickable(Portrait(kSlotSize))
            .Named(fmt::format("Avatar{}", index))
            .Into(profile.listOfAvatars[index])
            .OnClick(profile, &Profile::SetNewAvatarIndex, index - Profile::sizeOflistOfAvatars / 2);
    };
    // The component's own step sets the spacing, so a move by one step lands the next avatar
    // exactly in the ring. The gap is the step less the slot: a step of 100 would leave 20 between
    // slots 80 wide.
    const float step = profile.offsetForMoveList;
    // The row is centred and free to slide, while the ring stays put as its sibling. Clipping cuts
    // the view to five steps.
    return Overlap(Row(Times(Profile::sizeOflistOfAvatars, slot))
                       .Gap(step - kSlotSize)
                       .Floating({{0.5f, 0.5f}, {0.5f, 0.5f}})
                       .Into(profile.holderOfAvatars),
                   Block(kClear, kRound).Outline(kAccent, 3).Size(kSlotSize + kGap).At(Corner::Middle))
        .Size(kSlotsInView * step, step)
        .Clipping();
}

Piece EditView(Profile& profile) {
    // The line for errors keeps a fixed height, so the buttons below do not jump when a message
    // appears.
    return Column(LargePortrait(profile.avatarImage),
                  Row(IconButton("chevron-left").OnClick(profile, &Profile::OnLeftButtonClick), AvatarStrip(profile),
                      IconButton("chevron-right").OnClick(profile, &Profile::OnRightButtonClick))
                      .AlignX(Align::Center),
                  TextBox("profile.nickname", kLongestTypedName).Named("Nickname").Into(profile.nameInputField),
                  Body().Tint(kDanger).Centered().Height(kWideGap).Into(profile.redText),
                  Grid(2, QuietButton("profile.cancel").OnClick(profile, &Profile::ShowEditView, false),
                       MainButton("profile.confirm", "check").OnClick(profile, &Profile::OnConfirmButtonClick)));
}

void BuildProfilePanel(Object& object, const MainMenu& menu) {
    auto& profile = object.Add<Profile>();
    profile.artBase = GameData::Get().art;
    // Fill puts the page on `object` itself instead of on a child, next to the component added
    // above.
    MenuPage(menu, "Profile",
             Panel(InfoView(profile).Into(profile.panelInfo), EditView(profile).Into(profile.panelChange))
                 .Tint(kSolidPanel)
                 .Pad(kWideGap)
                 .Width(kPanelWidth))
        .With<BackBtnActivator>()
        .Fill(object);
}

}  // namespace

void BuildProfileScreen(const MainMenu& menu) {
    const Object& panel = menu.screens->Instantiate([&menu](Object& object) { BuildProfilePanel(object, menu); });
    // Found on the panel because MenuPage adds a canvas group to each page and the page fills this
    // object.
    menu.controller->profilePanelCG = panel.Require<CanvasGroup>();
    // Copies the controller reference, so a later click does not depend on `menu` still being
    // there.
    menu.profileButton->onClick.AddListener(menu.profileButton.Get(),
                                            [controller = menu.controller] { controller->ActivateProfilePanel(true); });
}

}  // namespace oncoming
