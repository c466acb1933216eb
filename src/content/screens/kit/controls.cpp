/*
 * Builds the controls from a few shared parts: `Face` for buttons, `TwoLooks` for toggles and
 * `SliderOn` for sliders. Each control adds its engine component when the piece is built, then
 * puts child widgets into that component's fields. Later calls on a finished piece, such as
 * `Named` or `Edit`, adapt the shared part to its use.
 */
#include "content/screens/kit/controls.h"

#include "content/screens/kit/containers.h"
#include "content/screens/kit/displays.h"
#include "content/sounds/interface_sounds.h"
#include "game/ui/shell/sounds_manager.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kKnob = 24;
constexpr float kTrackHeight = 6;
constexpr float kFieldWidth = 160;
/// Shares of the control's size.
constexpr float kIconShare = 0.55f;
constexpr float kStickShare = 0.42f;

Piece Face(const std::string& key, const std::string& icon, Color ground, Color ink) {
    Pieces content;
    if (!icon.empty()) content.push_back(Icon(icon).Tint(ink));
    // Added even when the key is empty, unlike the icon. Dropdown options and buttons whose text
    // comes later need this label to write into.
    content.push_back(Heading(key).FontSize(kButtonSize).Tint(ink).Centered());
    return Row(content)
        .Named(key.empty() ? "Button" : key)
        .Gap(kSmallGap)
        .Pad({kPadding, 0})
        .Height(kTarget)
        .AlignChildren(Align::Center, Align::Center)
        .Background(ground, kRadius);
}

Piece AccentFace(const std::string& key, const std::string& icon) {
    return Face(key, icon, kDeepAccent, kTextOnAccent).Fading(kAccent, kUp);
}

/// A toggle that shows one of two pieces.
Piece TwoLooks(Piece off, Piece on) {
    // Both looks are built at once under the toggle, and the "on" look starts hidden so that they
    // do not show together.
    return Piece("Toggle").Height(kTarget).Do([=](Object& object) {
        auto& toggle = object.Add<Toggle>();
        Piece(off).Named("Off").Into(toggle.offLook).AddTo(object);
        Piece(on).Named("On").Into(toggle.onLook).Hidden().AddTo(object);
    });
}

Piece Knob() { return Block(kText, kRound).Size(kKnob); }

Piece SwitchLook(Color ground, Corner side) {
    // The ground is wider than it is high by one knob, 24, which gives the knob room to change
    // sides.
    return Block(ground, kRound)
        .Holding({Knob().At(side)})
        .Pad(kTightGap)
        .Size(2 * kKnob + kSmallGap, kKnob + kSmallGap);
}

/// The knob's middle runs the length of `track`, so the slider keeps half a knob free at each end.
Piece SliderOn(Piece track) {
    return Piece("Slider").Height(kTarget).MinWidth(kFieldWidth).Pad({kKnob / 2, 0}).Do([=](Object& object) {
        auto& slider = object.Add<Slider>();
        // The inner `AddTo` runs first and returns the track's object, to which the handle is then
        // added. The handle is thus a child of the track, and its position is relative to it.
        Knob().Named("Handle").Into(slider.handle).AddTo(Piece(track).Named("Track").Into(slider.track).AddTo(object));
    });
}

// Fills `list` with one button per option and marks the current one with the accent colour. The
// marking is fixed when the list is built, so a new choice needs a new list.
void BuildDropdownList(Object& list, Dropdown& dropdown) {
    const Pieces options = Times(static_cast<int>(dropdown.Options().size()), [&](int index) {
        // The face has no key of its own, because `ShowOption` fills in the label. The index is
        // captured by value, so each button keeps its own.
        return Clickable(Face("", "", kSolidPanel, index == dropdown.Value() ? kAccent : kText))
            .AlignChildren(Align::Start, Align::Center)
            .Edit<Label>([&dropdown, index](Label& label) { dropdown.ShowOption(label, index); })
            .OnClick(dropdown, &Dropdown::Choose, index);
    });
    // The options scroll, so a long list still fits in the space it is given.
    Panel(VerticalScroll(Column(options).Gap(0))).Tint(kSolidPanel).Pad(kTightGap).Margin({0, kTightGap}).Fill(list);
}

}  // namespace

Piece Clickable(Piece piece) {
    // Every button gets its click sound here, so the builders below only choose a look.
    return piece.With<Button>().With<SoundExecutorUI>(
        [](SoundExecutorUI& sound) { sound.clip = InterfaceSounds::Click(); });
}

Piece MainButton(std::string key, std::string icon) { return Clickable(AccentFace(key, icon)); }

Piece QuietButton(std::string key, std::string icon) { return Clickable(Face(key, icon, kControl, kText)); }

Piece DangerButton(std::string key, std::string icon) { return Clickable(Face(key, icon, kControl, kDanger)); }

Piece IconButton(std::string icon, float size) {
    // The icon scales with the button: a size of 40 gives an icon of 22. Buttons with the same
    // icon also share a name until they are renamed.
    return Clickable(Overlap(Icon(icon, size * kIconShare))).Named(icon).Size(size).Background(kControl, kRadius);
}

Piece Switch() { return TwoLooks(SwitchLook(kControl, Corner::Left), SwitchLook(kAccent, Corner::Right)); }

Piece CheckBox(std::string key) {
    // Both looks repeat the same text, so switching changes just the icon and its colour.
    const auto look = [&](const char* icon, Color color) {
        return Row(Icon(icon).Tint(color), Body(key)).Gap(kSmallGap);
    };
    return TwoLooks(look("checkbox-blank-outline", kMutedText), look("checkbox-marked", kAccent)).Named(key);
}

Piece Choice(std::string key, std::string icon) {
    // Both faces have the same key and icon, so the toggle keeps its layout when its ground
    // changes.
    return TwoLooks(Face(key, icon, kControl, kText), AccentFace(key, icon)).Named(key);
}

Piece SliderBar(float minValue, float maxValue, bool wholeNumbers) {
    return SliderOn(Block(kControl, kRound).Height(kTrackHeight).Holding({Block(kAccent, kRound).Named("Fill")}))
        .Edit<Slider>([=](Slider& slider) {
            // Found by name, so the block in the track must stay named "Fill". It is set here and
            // not in `SliderOn`, because the hue slider has no fill.
            slider.fill = slider.GetObject().Find("Fill")->Require<Widget>();
            slider.minValue = minValue;
            slider.maxValue = maxValue;
            slider.wholeNumbers = wholeNumbers;
        });
}

Piece DropdownBox(std::vector<std::string> options) {
    return Row(Heading().FontSize(kButtonSize).Grow(), Icon("chevron-down"))
        .Named("Dropdown")
        .Height(kTarget)
        .MinWidth(kFieldWidth)
        .Pad({kPadding, 0})
        .Background(kControl, kRadius)
        .With<Dropdown>([=](Dropdown& dropdown) {
            // The heading is the one label in this row. Another label added to the row could be
            // taken for the caption.
            dropdown.caption = dropdown.GetObject().GetInChildren<Label>();
            dropdown.buildList = BuildDropdownList;
            dropdown.SetOptions(options);
        });
}

Piece TextBox(std::string placeholderKey, int characterLimit) {
    return Overlap()
        .Named(placeholderKey.empty() ? "TextBox" : placeholderKey)
        .Height(kTarget)
        .MinWidth(kFieldWidth)
        .Pad({kPadding, kTightGap})
        .Background(kWell, kRadius)
        .Outline(kControl)
        .With<InputField>([=](InputField& field) {
            field.characterLimit = characterLimit;
            // The caret is a child of the typed text's label, while the placeholder lies beside
            // that label in the overlap.
            const Piece caret = Block(kAccent).Named("Caret").Size(2, kKnob).Into(field.caret);
            Body().Into(field.label).Holding({caret}).AddTo(field.GetObject());
            Body(placeholderKey).Tint(kMutedText.WithAlpha(0.7f)).Into(field.placeholder).AddTo(field.GetObject());
        });
}

Piece PasswordBox(std::string placeholderKey) {
    // `Edit` changes the field that `TextBox` has added, and the default character limit still
    // applies.
    return TextBox(std::move(placeholderKey)).Edit<InputField>([](InputField& field) { field.masked = true; });
}

Piece Stick(float diameter) {
    return Block(kGlass, kRound)
        .Named("Joystick")
        .Outline(kMutedText, 2)
        .Size(diameter)
        .With<Joystick>(
            [=](Joystick& stick) { Knob().Size(diameter * kStickShare).Into(stick.handle).AddTo(stick.GetObject()); });
}

Piece ColorBox(float squareHeight) {
    return Column().Named("ColorPicker").Gap(0).With<ColorPicker>([=](ColorPicker& picker) {
        // This only describes the marker; it becomes an object along with the square that holds it
        // below.
        const Piece marker = Block(kClear, kRound).Outline(kText, 3).Size(kKnob - kTightGap).Into(picker.marker);
        Piece("Shades")
            .With<ShadeSquare>()
            .Into(picker.square)
            .Height(squareHeight)
            .Holding({marker})
            .AddTo(picker.GetObject());
        // The hue bar serves as the slider's track, and the name "Hue" replaces "Slider".
        SliderOn(Piece().With<HueBar>().Height(kGap)).Named("Hue").Into(picker.hue).AddTo(picker.GetObject());
    });
}

}  // namespace oncoming
