#include "content/screens/garage/garage_pieces.h"

namespace oncoming {

using namespace Theme;

Piece Nudging(Piece piece, const Garage& garage, Vec2 shift) {
    return piece.With<ViewNudge>([director = garage.director, shift](ViewNudge& nudge) {
        nudge.shift = shift;
        director->nudges.emplace_back(nudge);
    });
}

Piece Notice(const std::string& key, const char* icon) {
    return Dialog(key, Icon(icon, kLargeTarget).Tint(kAccent), Title(key + ".title").Centered(),
                  Body(key + ".body").Tint(kMutedText).Centered(), MainButton("ok"))
        .Do([](Object& dialog) {
            dialog.GetInChildren<Button>()->onClick.AddListener([&dialog] { dialog.SetActive(false); });
        })
        .Hidden();
}

Piece PreviousButton(float size) { return IconButton("chevron-left", size).Named("Previous"); }

Piece NextButton(float size) { return IconButton("chevron-right", size).Named("Next"); }

}  // namespace oncoming
