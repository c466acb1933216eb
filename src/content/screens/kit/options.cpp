/*
 * Options change their look by swapping pictures: Option hands a `ControllerToggle` the grounds
 * for its selected, unselected and locked states. Captioned builds on that with a label and
 * perhaps an icon, and binds both to the toggle's fields. The public functions differ in
 * container, size and grounds. The grounds are painted at the first use and shared from then on.
 */
#include "content/screens/kit/options.h"

#include "content/screens/kit/kit.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kTileIcon = 44;
constexpr float kSwitchSide = 76;
constexpr float kFrameWidth = 2.5f;

/// A rounded box that can be stretched to any size.
Sprite Ground(Color bottom, Color top, Color frame = kClear) {
    // Two pixels to a unit turn the 40 units of a side into 80 pixels. The border of (10 + 1) * 2
    // = 22 pixels keeps the round corners out of the stretching and leaves 80 - 44 = 36 pixels to
    // stretch. `pixelsPerUnit` has to grow by the same factor, or the corners would come out twice
    // as large.
    constexpr int kPixelsPerUnit = 2;
    constexpr float kSide = 4 * kRadius;
    Painter painter(Size2(kSide * kPixelsPerUnit), Vec2(kSide));
    painter.Box({}, Vec2(kSide), kRadius)
        .Fill(Ink::Linear({0, kRadius}, {0, kSide - kRadius}, {{0, top}, {1, bottom}}));
    // A stroke lies half on each side of its path, so the path is drawn in by 1.25 units to keep
    // the frame inside the box.
    painter.Box(Vec2(kFrameWidth / 2), Vec2(kSide - kFrameWidth), kRadius - kFrameWidth / 2).Stroke(frame, kFrameWidth);
    Sprite sprite(painter.ToPicture());
    sprite.border = Vec4((kRadius + 1) * kPixelsPerUnit);
    sprite.pixelsPerUnit *= kPixelsPerUnit;
    return sprite;
}

struct Grounds {
    Sprite plain = Ground(kControl, kControl);
    Sprite accent = Ground(kDeepAccent, kAccent);
    Sprite card = Ground(kCard, kCard);
    Sprite framedCard = Ground(kControl, kControl, kAccent);
    Sprite locked = Ground(kWell, kWell);
    Sprite lockedChoice = Ground(kWell, kWell, kMutedText);
};

/// Made once, so that all options are drawn from the same few textures.
const Grounds& AllGrounds() {
    static const Grounds grounds;
    return grounds;
}

Piece Option(Piece content, const Sprite& unselected, const Sprite& selected) {
    // The image has to be there before the toggle, whose set-up looks it up.
    return Clickable(content).With<Image>().With<ControllerToggle>([=](ControllerToggle& option) {
        option.button = option.GetObject().Require<Image>();
        option.buttonB = option.GetObject().Require<Button>();
        option.button->sprite = option.disable_ButtonSprite = unselected;
        option.enable_ButtonSprite = selected;
        option.disableOff_ButtonSprite = AllGrounds().locked;
        option.disableChoosed_ButtonSprite = AllGrounds().lockedChoice;
    });
}

Piece Captioned(Piece container, const std::string& key, const std::string& icon, float iconSize) {
    return Option(container.Named(key.empty() ? "Option" : key), AllGrounds().plain, AllGrounds().accent)
        .Edit<ControllerToggle>([=](ControllerToggle& option) {
            if (!icon.empty()) {
                option.enable_ImSprite = IconSprite(icon, kTextOnAccent);
                option.disable_ImSprite = IconSprite(icon, kText);
                option.onPress_ButtonSprite = option.disable_ImSprite;
                // Added before the text, so that it comes first in the row or column. Without an
                // icon `image` is left as it was.
                Illustration(option.disable_ImSprite).Size(iconSize).Into(option.image).AddTo(option.GetObject());
            }
            Heading(key).FontSize(kButtonSize).Centered().Into(option.textLabel).AddTo(option.GetObject());
        });
}

}  // namespace

Piece OptionButton(std::string key, std::string icon) {
    return Captioned(Row(), key, icon, kIconSize)
        .Height(kTarget)
        .Pad({kGap, 0})
        .AlignChildren(icon.empty() ? Align::Center : Align::Start, Align::Center);
}

Piece OptionTile(std::string key, std::string icon) {
    // The font size must follow Captioned, which makes the label and sets it to 20; here it
    // becomes 18.
    return Captioned(Column(), key, icon, kTileIcon).Gap(kTightGap).Pad(kGap).FontSize(kBodySize);
}

Piece OptionCard(Piece content) { return Option(content, AllGrounds().card, AllGrounds().framedCard); }

Piece OnOffSwitch() {
    return Row().Named("Switch").Gap(kTightGap).With<SwitcherController>([](SwitcherController& switcher) {
        // A fixed width keeps both halves equal, however long the translated words are.
        OptionButton("option.off").Width(kSwitchSide).Into(switcher.off).AddTo(switcher.GetObject());
        OptionButton("option.on").Width(kSwitchSide).Into(switcher.on).AddTo(switcher.GetObject());
    });
}

}  // namespace oncoming
