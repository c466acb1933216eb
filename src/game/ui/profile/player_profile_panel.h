// The player's profile: one view shows it, and another changes the nickname and the avatar.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/injection.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/image.h"
#include "game/core/player/forbidden_words.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

class PlayerProfilePanel : public Component {
public:
    static constexpr int sizeOflistOfAvatars = 7;
    /// The player has confirmed a nickname and an avatar.
    static inline PerRun<Event<>> eventPlayerInfoUpdate;

    /// The confirm does not consult it.
    Injected<ForbiddenWords> forbiddenWords{this};
    Ref<UIARTBase> artBase;
    Ref<Object> panelChange, panelInfo;

    Ref<Image> avatarImageMain;
    Ref<Label> playerNameTextMain, textPlayerId, levelTextMain;

    Ref<InputField> nameInputField;
    Ref<Image> avatarImage;
    Ref<Label> redText;
    /// The strip's slots from left to right, with the chosen avatar in the middle.
    std::array<Ref<Image>, sizeOflistOfAvatars> listOfAvatars;
    Ref<Widget> holderOfAvatars;
    float timeForMoveList = 0.25f;  ///< s
    float offsetForMoveList = 95;   ///< From one slot to the next.

    void ShowEditView(bool editing);
    void OnLeftButtonClick() { SetNewAvatarIndex(-1); }
    void OnRightButtonClick() { SetNewAvatarIndex(1); }
    void SetNewAvatarIndex(int indOffset);
    void OnConfirmButtonClick();

private:
    void OnEnable() override;
    void Start() override;
    void ShowInfo();
    void UpdateListOfAvatars();
    void MoveScrollViewWithAvatars(float offset);
    /// The chosen avatar's neighbour at that distance, round the ends of the list.
    [[nodiscard]] int AvatarAt(int indOffset) const;

    int currentAvatarIndex_ = 0;
    std::optional<double> timeOfLastMove_;
};

}  // namespace oncoming
