/*
 * Turns the pointer's place on a hue strip and on a saturation and value square into one colour.
 * `Setup` and dragging both change `hue_` and `shade_` and then call `Apply`, which mixes the
 * colour, tells the listener and redraws. The drawing is skipped unless both widgets are there.
 */
#include "game/livery/tools/paint_picker.h"

#include "engine/input/input.h"

namespace oncoming {
namespace {

constexpr int kHues = 6;
constexpr std::array<Color, kHues + 1> kHueColors{
    {{1, 0, 0}, {1, 0.92156863f, 0.015686275f}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}};

/// Runs smoothly from the middle of the first pixel to that of the last. The colours are in rows from the bottom.
Sprite Smooth(Size2 size, std::span<const Color> colors) {
    Picture picture(size);
    std::ranges::transform(colors, picture.Pixels().begin(), Pixel::From);
    // The sprite's area starts half a pixel in from each side: for the strip of 1 by 7, v runs
    // from 0.5 / 7, about 0.07, to about 0.93.
    return {MakeTexture(std::move(picture)), {0.5f / Vec2(size), 1.0f - 0.5f / Vec2(size)}};
}

void PutKnob(const Object& widget, Vec2 share) { Widget::Of(*widget.Find("Knob")).layout.anchors = Rect{share, share}; }

Vec2 PointerOn(const Object& widget) { return widget.Require<Widget>().ShareAt(Input::PointerPosition()); }

}  // namespace

void PaintPicker::Awake() {
    strip_ = GetObject().Find("Hue");
    square_ = GetObject().Find("SaturationValue");
    if (strip_) strip_->Require<Image>().sprite = Smooth({1, kHues + 1}, kHueColors);
    Setup(kWhite);
}

void PaintPicker::Setup(Color inputColor) {
    const Vec3 hsv = inputColor.ToHsv();
    hue_ = hsv.x * kHues;
    shade_ = {hsv.y, hsv.z};
    dragged_ = nullptr;
    Apply();
}

void PaintPicker::Update() {
    for (const Ref<Object>& widget : {strip_, square_}) {
        if (widget && Input::PointerPressed() && Rect{{0, 0}, {1, 1}}.Contains(PointerOn(*widget))) dragged_ = widget;
    }
    if (!dragged_) return;
    // The drag goes on outside the widget and sticks to its edge.
    const Vec2 share = glm::clamp(PointerOn(*dragged_), 0.0f, 1.0f);
    if (dragged_ == strip_) hue_ = share.y * kHues;
    if (dragged_ == square_) shade_ = share;
    Apply();
    if (Input::PointerReleased()) dragged_ = nullptr;
}

void PaintPicker::Apply() {
    // At a hue of 6 the sector stays 5 and the share is 1, which gives the last red and keeps
    // `sector + 1` inside the table.
    const int sector = std::clamp(Truncate(hue_), 0, kHues - 1);
    const Color hueColor = Lerp(kHueColors[sector], kHueColors[sector + 1], hue_ - static_cast<float>(sector));
    const Color result = Lerp(dark_, Lerp(light_, hueColor, shade_.x), shade_.y);
    // `color_` is still the old one while the listener runs, so it has to use its argument and not
    // `GetColor`.
    if (result != color_ && onValueChange_) onValueChange_(result);
    color_ = result;
    if (strip_ && square_) Show(hueColor);
}

void PaintPicker::Show(Color hueColor) const {
    square_->Require<Image>().sprite = Smooth({2, 2}, std::array{dark_, dark_, light_, hueColor});
    PutKnob(*square_, shade_);
    PutKnob(*strip_, {0.5f, hue_ / kHues});
    strip_->Find("Knob")->GetInChildren<Image>()->color = GetObject().Find("Result")->Require<Image>().color = color_;
    const Pixel bytes = Pixel::From(color_);
    GetObject()
        .Find("HEX CODE")
        ->Require<Label>()
        .SetText(fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a));
}

}  // namespace oncoming
