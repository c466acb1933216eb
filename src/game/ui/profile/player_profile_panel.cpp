/*
 * Shows the stored profile and edits a draft of it. The draft is the input field's text and
 * `currentAvatarIndex_`; `ShowEditView` refills both from the stored data, so changes that were
 * not confirmed are dropped. Only `OnConfirmButtonClick` writes the draft back.
 */
#include "game/ui/profile/player_profile_panel.h"

#include "engine/base/text.h"
#include "game/cloud/accounts/authentication.h"
#include "game/core/settings/hidden_settings.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

void PlayerProfilePanel::OnEnable() {
    ShowInfo();
    ShowEditView(false);
}

/// The account screens open over this panel, and signing in there changes all that it shows.
void PlayerProfilePanel::Start() {
    Backend::Default().Accounts().changed.AddListener(this, &PlayerProfilePanel::ShowInfo);
    DataBase::playerMainData.playerName.OnValueChange(this, &PlayerProfilePanel::ShowInfo);
    DataBase::playerMainData.avatarIndex.OnValueChange(this, &PlayerProfilePanel::ShowInfo);
    DataBase::playerLevelData.level.OnValueChange(this, &PlayerProfilePanel::ShowInfo);
}

// Touches only the viewing side, so a data change that arrives during editing leaves the draft
// alone.
void PlayerProfilePanel::ShowInfo() {
    avatarImageMain->sprite = artBase->PlayerAvatar(DataBase::playerMainData.avatarIndex.Value());
    playerNameTextMain->SetText(DataBase::playerMainData.playerName.Value());
    levelTextMain->SetKey("profile.level", {{"level", DataBase::playerLevelData.level.Value()}});
    textPlayerId->SetText(Authentication::instance->User().value_or(Account()).userId);
}

void PlayerProfilePanel::ShowEditView(bool editing) {
    panelInfo->SetActive(!editing);
    panelChange->SetActive(editing);
    const int stored = DataBase::playerMainData.avatarIndex.Value();
    // A stored index outside the list falls back to the first avatar: with 10 avatars, both -1 and
    // 12 become 0.
    currentAvatarIndex_ = stored >= 0 && stored < std::ssize(artBase->PlayerAvatars) ? stored : 0;
    nameInputField->SetText(DataBase::playerMainData.playerName.Value());
    avatarImage->sprite = artBase->PlayerAvatar(currentAvatarIndex_);
    redText->SetText("");
    UpdateListOfAvatars();
}

void PlayerProfilePanel::SetNewAvatarIndex(int indOffset) {
    currentAvatarIndex_ = AvatarAt(indOffset);
    avatarImage->sprite = artBase->PlayerAvatar(currentAvatarIndex_);
    // The strip moves against the step: choosing the right neighbour slides it by -95, to the
    // left.
    MoveScrollViewWithAvatars(offsetForMoveList * static_cast<float>(-indOffset));
}

void PlayerProfilePanel::OnConfirmButtonClick() {
    const std::string name = nameInputField->Text();
    // Both limits are inclusive and count UTF-16 units, so a character outside the basic plane
    // counts as two. A refused name leaves the view open and saves nothing.
    if (Utf16Length(name) > HiddenSettings::maxLengthOfNickname) return redText->SetKey("profile.name_too_long");
    if (Utf16Length(name) < HiddenSettings::minLengthOfNickname) return redText->SetKey("profile.name_too_short");
    Log::Debug("Player Name: {}, Avatar Index: {}", name, currentAvatarIndex_);

    Preferences().Save("PlayerPrefsName", name);
    Network::Client().SetNickname(name);
    DataBase::playerMainData.playerName.SetValue(name);
    DataBase::playerMainData.avatarIndex.SetValue(currentAvatarIndex_);
    DataBase::playerMainData.SaveAll();
    eventPlayerInfoUpdate.Invoke();
    ShowEditView(false);
    // The panel fades out as its entry leaves the back stack.
    MainBackBTNController::CloseLast();
}

void PlayerProfilePanel::UpdateListOfAvatars() {
    // Every slot must be filled, because the loop below dereferences each one.
    if (const auto count = std::ranges::count_if(listOfAvatars, [](const Ref<Image>& slot) { return bool(slot); });
        count != sizeOflistOfAvatars) {
        return Log::Error("PlayerProfilePanel: Initialize: listOfAvatars.Count={}, but must be {}", count,
                          sizeOflistOfAvatars);
    }
    for (int slot = 0; slot < sizeOflistOfAvatars; ++slot) {
        // With 7 slots the middle is 7 / 2 = 3, so slots 0 to 6 show offsets -3 to 3.
        listOfAvatars[slot]->sprite = artBase->PlayerAvatar(AvatarAt(slot - sizeOflistOfAvatars / 2));
    }
}

void PlayerProfilePanel::MoveScrollViewWithAvatars(float offset) {
    // A step within 0.25 s of the previous one slides in half the time, 0.125 s, to keep up with
    // quick taps.
    const bool hurried = timeOfLastMove_ && Time::Now() - *timeOfLastMove_ < timeForMoveList;
    timeOfLastMove_ = Time::Now();
    Tween::CancelAll(*holderOfAvatars);
    const auto moveTo = [this](float x) { holderOfAvatars->SetOffset({x, 0}); };
    Tween::Value(*holderOfAvatars, 0.0f, offset, hurried ? timeForMoveList / 2 : timeForMoveList, moveTo)
        .OnComplete([this, moveTo] {
            // Putting the strip back and dealing the sprites anew belong together: the sprites
            // move over by as much as the strip jumps back. The new deal reads
            // `currentAvatarIndex_`, so it also catches up on steps whose slide was cut short.
            moveTo(0);
            UpdateListOfAvatars();
        });
}

int PlayerProfilePanel::AvatarAt(int indOffset) const {
    const int count = std::max(static_cast<int>(artBase->PlayerAvatars.size()), 1);
    // In C++ the remainder of a negative number is not positive, hence the added `count`. With 10
    // avatars, one step left of 0 gives (-1 + 10) % 10 = 9. The minimum of 1 above prevents a
    // division by zero for an empty list.
    return ((currentAvatarIndex_ + indOffset) % count + count) % count;
}

}  // namespace oncoming
