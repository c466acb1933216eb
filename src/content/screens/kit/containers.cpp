/*
 * Builds the screen canvas and the pieces that frame, scroll or stand in for other content. Both
 * scroll directions share `Scroll`, and both kinds of empty list share `EmptyNotice`, which looks
 * at the list again in each late update. The work is put into callbacks that run when the piece is
 * built.
 */
#include "content/screens/kit/containers.h"

#include "content/screens/kit/displays.h"
#include "content/sounds/interface_sounds.h"
#include "engine/widgets/blurred_panel.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/ui/shell/safe_area.h"
#include "game/ui/shell/sounds_manager.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kThumbWidth = 4;

// Sits on an object around the notice, so it keeps running while the notice is hidden. The notice
// must stay outside the list, or it would count as an active child and hide itself.
class EmptyNotice final : public Component {
public:
    Ref<Object> list;
    Ref<Object> notice;

private:
    // `none_of` is true for no children at all, so the line shows for an empty list as well as for
    // one whose children are all inactive.
    void LateUpdate() override { notice->SetActive(std::ranges::none_of(list->Children(), &Object::ActiveSelf)); }
};

Piece Scroll(ScrollView::Direction direction, Piece content, Piece thumb) {
    return Piece("Scroll").Do([=](Object& object) {
        auto& view = object.Add<ScrollView>(direction);
        // Works on a copy, which leaves the captured piece unchanged for another build.
        Piece(content).Into(view.content).AddTo(object);
        Piece(thumb).Named("Thumb").Floating().Into(view.thumb).AddTo(object);
    });
}

Piece Thumb() { return Block(kMutedText.WithAlpha(0.45f), kRound); }

/// The line that stands in for an empty list.
void AddNotice(Object& object, EmptyNotice& empty, const std::string& key) {
    Body(key).Tint(kMutedText).Centered().Margin(kWideGap).Into(empty.notice).AddTo(object);
}

}  // namespace

Object& AddScreenCanvas(Object& parent, std::string name, int order) {
    Markup::DefineSymbol("Gold", kGoldIcon, kGold);
    Markup::DefineSymbol("Dollars", kDollarsIcon, kDollars);
    Object& canvas = parent.AddChild(std::move(name));
    canvas.Add<Canvas>(order);
    return Piece("SafeArea").With<SafeArea>().AddTo(canvas);
}

Piece Spacer() { return Piece("Spacer").Grow(); }

Piece Divider() { return Block(kHairline).Named("Divider").Height(1); }

Piece Frosted(Piece page) {
    // The source of the blur is added to the page's own object.
    return page.With<BlurredPanel>([](BlurredPanel& panel) { panel.source = panel.GetObject().Add<BlurSource>(); })
        .Background(kScrim, 0);
}

Piece Modal(std::string name, Piece content) {
    return Overlap(content.At(Corner::Middle)).Named(std::move(name)).Pad(kMargin).Background(kScrim, 0).Floating();
}

Piece Sounding(Piece panel, SharedClip clip) {
    return panel.With<SoundExecutorUI>([=](SoundExecutorUI& sound) {
        // The default clip is looked up when the panel is built, not when `Sounding` is called.
        sound.clip = clip ? clip : InterfaceSounds::Swish();
        sound.playOnAwake = true;
    });
}

Piece VerticalScroll(Piece content) {
    // The margin on the right leaves room for the thumb.
    return Scroll(ScrollView::Direction::Vertical, content.Margin({0, 0, kSmallGap, 0}),
                  Thumb().Width(kThumbWidth).AlignX(Align::End));
}

Piece HorizontalScroll(Piece content) {
    return Scroll(ScrollView::Direction::Horizontal, content.Margin({0, 0, 0, kSmallGap}),
                  Thumb().Height(kThumbWidth).AlignY(Align::End));
}

Piece OrEmpty(Piece list, std::string key) {
    return Piece("List").Do([=](Object& object) {
        auto& empty = object.Add<EmptyNotice>();
        Piece(list).Into(empty.list).AddTo(object);
        AddNotice(object, empty, key);
    });
}

Piece EmptyNote(const Ref<Object>& list, std::string key) {
    // `list` is captured by reference and read when this piece is built. It must be set by then,
    // and the `Ref` itself must live that long.
    return Overlap().Named("Empty").Do([&list, key](Object& object) {
        auto& empty = object.Add<EmptyNotice>();
        empty.list = list;
        AddNotice(object, empty, key);
    });
}

}  // namespace oncoming
