/*
 * Makes the driver's controls as pieces, in one group for steering and one for the pedals. A piece
 * puts its control into the matching field of OnScreenControls when it is built, so that component
 * must exist before the pieces and outlive their building. Both groups are also listed in its
 * panels.
 */
#include "content/screens/driving/driving_controls.h"

#include "game/race/hud/nos_button_ui.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kArrowSize = 112;
constexpr float kWheelSize = 200;
constexpr float kSideButtonSize = 72;
constexpr float kPedalWidth = 92;
constexpr float kGasHeight = 156;
constexpr float kBrakeHeight = 112;
constexpr float kNitroRing = 6;
// The icon's part of a round button's diameter: an arrow of 112 units gets an icon of about 62.
constexpr float kIconShare = 0.55f;
constexpr Color kRim = kText.WithAlpha(0.28f);

Piece Glass(float radius, Pieces content) { return Overlap(content).Background(kGlass, radius).Outline(kRim, 2); }

/// A control that is held rather than clicked, and so makes no sound.
Piece Held(Piece face, std::string name, Ref<Control>& field) {
    return face.Named(std::move(name)).With<Control>().Into(field);
}

Piece Arrow(std::string icon) {
    return Glass(kRound, {Icon(std::move(icon), kArrowSize * kIconShare)}).Size(kArrowSize);
}

Piece Pedal(std::string key, float height) {
    // The number of ribs follows the pedal's height, so that they lie about equally close on the
    // gas and the brake. The one added below means there is always a rib.
    const auto rib = [](int) { return Block(kRim, kRound).Height(kTightGap); };
    return Glass(kPanelRadius, {Column(Times(RoundToInt(height / kTarget) + 1, rib),
                                       Heading(std::move(key)).FontSize(kCaptionSize).Centered())
                                    .AlignChildren(Align::Stretch, Align::Center)})
        .Pad({kGap, 0})
        .Size(kPedalWidth, height);
}

Piece Nitro() {
    // The rings are made inside Do because they need the fields of the tank, which exists only
    // once the button does.
    return Glass(kRound, {}).Size(kSideButtonSize).Do([](Object& button) {
        auto& tank = button.Add<NOSButtonUI>();
        ProgressRing(kSideButtonSize, kNitroRing, kText).Into(tank.nitroEffectIndicator).AddTo(button);
        // Same size and place as the ring before it, so where this one is filled it covers the
        // other.
        ProgressRing(kSideButtonSize, kNitroRing, kInfo).Into(tank.nitroMainIndicator).AddTo(button);
        Icon("fire", kSideButtonSize * kIconShare).AddTo(button);
    });
}

Piece Wheel(Ref<SteeringWheel>& field) {
    // Holds a reference to the field and writes to it only when the piece is built. The rim is a
    // child of its own, so it can turn while the glass stays still.
    return Block(kGlass, kRound).Named("Wheel").Size(kWheelSize).Do([&field](Object& object) {
        field = object.Add<SteeringWheel>();
        Icon("steering", kWheelSize).Tint(kText.WithAlpha(0.8f)).Into(field->rim).AddTo(object);
    });
}

}  // namespace

// The icon's name also becomes the object's name, which a caller may replace with Named.
Piece HudButton(std::string icon, float diameter) {
    return Clickable(Glass(kRound, {Icon(icon, diameter * kIconShare)}).Size(diameter).Named(icon));
}

// Arrows, wheel and stick all stand in the one row, whichever kind the player has chosen.
Piece SteeringControls(OnScreenControls& controls) {
    return Row(Held(Arrow("chevron-left"), "Left", controls.left),
               Held(Arrow("chevron-right"), "Right", controls.right), Wheel(controls.wheel),
               Stick(kWheelSize).Into(controls.joystick))
        .Gap(kWideGap)
        .Into(controls.panels);
}

Piece PedalControls(OnScreenControls& controls) {
    const Piece handbrake =
        Glass(kRound, {Title().Literal("(P)").FontSize(kHeadingSize).Centered()}).Size(kSideButtonSize);
    // Aligned at the end, so that the brake, 112 units high, and the gas, 156 high, stand on the
    // same base line.
    return Row(Column(Held(Nitro(), "Nitro", controls.nitro), Held(handbrake, "Handbrake", controls.handbrake)),
               Held(Pedal("drive.brake", kBrakeHeight), "Brake", controls.brake),
               Held(Pedal("drive.gas", kGasHeight), "Gas", controls.gas))
        .Gap(kPadding)
        .AlignChildren(Align::End, Align::End)
        .Into(controls.panels);
}

}  // namespace oncoming
