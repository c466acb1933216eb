/*
 * Makes the garage's arrow buttons and lets a piece shift the car's picture.
 */
#include "content/screens/garage/garage_pieces.h"

namespace oncoming {

using namespace Theme;

Piece Nudging(Piece piece, const Garage& garage, Vec2 shift) {
    // Copies the director's reference, so garage.director must be set before this call.
    return piece.With<ViewNudge>([director = garage.director, shift](ViewNudge& nudge) {
        nudge.shift = shift;
        director->nudges.emplace_back(nudge);
    });
}

Piece PreviousButton(float size) { return IconButton("chevron-left", size).Named("Previous"); }

Piece NextButton(float size) { return IconButton("chevron-right", size).Named("Next"); }

}  // namespace oncoming
