/*
 * Builds the two sets of controls for a sticker: handles laid around it, and a panel with a stick,
 * sliders and buttons. Both write references to their parts into the editor or the tool, and copy
 * the editor's `liveryCreator` into their components while they are being built. The editor must
 * therefore have its `liveryCreator` and `orbitCam` before either piece is added to a page, and
 * must still exist at that moment, since the steps hold it by reference.
 */
#include "content/screens/livery/brush_tools.h"

#include "content/screens/kit/kit.h"
#include "game/livery/tools/gizmo_handles.h"
#include "game/livery/tools/scale_tool_controller.h"

namespace oncoming {
namespace {

using namespace Theme;
using Editor = LiveryUIController;

constexpr float kGizmoSize = 220;
constexpr float kMoveHandleSize = 72;
constexpr float kStickSize = 132;
constexpr float kButtonsWidth = 180;
constexpr float kScalePerUnit = 0.01f;

Piece Handle(const char* name, const char* icon) {
    return Overlap(Icon(icon))
        .Named(name)
        .Size(kTarget)
        .Background(kPanel, kRound)
        .Outline(kAccent, 2)
        .With<BlockDragLiveryCam>();
}

Piece ScaleHandle(Editor& editor, const char* name, const char* icon, bool x, bool y) {
    // The two flags choose the axes: one handle sets x alone, one y alone, and the corner handle
    // sets both.
    return Handle(name, icon).With<CursoreScaleController>([=, &editor](CursoreScaleController& handle) {
        handle.liveryCreator = editor.liveryCreator;
        handle.scaleMagnitude = kScalePerUnit;
        handle.x = x;
        handle.y = y;
    });
}

/// It rests in the middle, so it has no filled end.
Piece Spring(const char* icon, Ref<Slider>& slider) {
    // `Into` and `Edit` are called on the bar and not on the row around it. The fill is switched
    // off rather than removed, so the slider's reference to it still holds.
    return Row(Icon(icon).Tint(kMutedText), SliderBar(-1, 1).Grow().Into(slider).Edit<Slider>(
                                                [](Slider& bar) { bar.fill->GetObject().SetActive(false); }))
        .Gap(kTightGap);
}

}  // namespace

Piece Gizmo(Editor& editor) {
    // Left clear inside its outline, so that the sticker beneath can be seen.
    const Piece move = Block(kClear, kRound)
                           .Named("MoveHandle")
                           .Outline(kAccent, 3)
                           .Size(kMoveHandleSize)
                           .With<BlockDragLiveryCam>()
                           .With<CursoreMoveController>([&editor](CursoreMoveController& handle) {
                               handle.liveryCreator = editor.liveryCreator;
                               handle.orbitCam = editor.orbitCam;
                           });
    const Piece turn = Handle("RotateHandle", "rotate-left")
                           .At(Corner::Left)
                           .With<CursoreRotationController>([&editor](CursoreRotationController& handle) {
                               // `center` is read while this handle is built, so `cursoreCenter`
                               // must be filled by then. That is why the overlap below calls
                               // `Into` before `Holding`; the other way round, the handle would
                               // copy a field that is not yet set.
                               handle.liveryCreator = editor.liveryCreator;
                               handle.center = editor.cursoreCenter;
                           });
    // The margin of half a handle, 24 units, makes the ring 220 - 48 = 172 across, so its line
    // runs through the centres of the handles at the left, right and top. The one in the corner
    // stands outside it. The ring comes first to lie beneath the handles.
    return Overlap(Block(kClear, kRound).Outline(kText.WithAlpha(0.4f), 1.5f).Margin(kTarget / 2), move,
                   ScaleHandle(editor, "WidthHandle", "swap-horizontal", true, false).At(Corner::Right),
                   ScaleHandle(editor, "HeightHandle", "swap-vertical", false, true).At(Corner::Top),
                   ScaleHandle(editor, "SizeHandle", "arrow-expand", true, true).At(Corner::TopRight),
                   Overlap().Into(editor.cursoreCenter).Holding({turn}))
        .Named("Gizmo")
        .Size(kGizmoSize);
}

Piece BrushTools(Editor& editor) {
    // The parts are made inside the set-up because they bind to fields of the tool, which does not
    // exist earlier.
    return Panel().Flowing(Flow::Row).Pad(kGap).With<BlockDragLiveryCam>().With<ScaleToolController>(
        [&editor](ScaleToolController& tool) {
            // Set before the Flip button below, which dereferences the editor's `liveryCreator` as
            // it is described. At a click the button checks that its target still exists.
            tool.liveryCreator = editor.liveryCreator;
            const Pieces parts{Stick(kStickSize).Into(tool.joystick).Edit<Joystick>([&tool](Joystick& stick) {
                                   // The block goes inside the stick's moving handle, so it
                                   // travels with it. It is 48 - 8 = 40 units wide.
                                   Block(kDeepAccent, kTightGap)
                                       .Size(kTarget - kSmallGap)
                                       .Into(tool.image)
                                       .AddTo(stick.handle->GetObject());
                               }),
                               Column(Spring("swap-horizontal", tool.x), Spring("arrow-expand", tool.xy),
                                      Spring("swap-vertical", tool.y))
                                   .Gap(kTightGap)
                                   .Grow(),
                               Column(Row(IconButton("compare").Named("Flip").OnClick(*editor.liveryCreator,
                                                                                      &LiveryCreator::FlipSticker),
                                          IconButton("content-duplicate")
                                              .Named("Duplicate")
                                              .Into(editor.dublicateBtn)
                                              .OnClick(editor, &Editor::Dublicate))
                                          .Gap(kTightGap),
                                      QuietButton("livery.cancel").OnClick(editor, &Editor::Cancel),
                                      MainButton("livery.done", "check").OnClick(editor, &Editor::Done))
                                   .Gap(kTightGap)
                                   .Width(kButtonsWidth)};
            // Adding them in this order puts the stick first, the sliders in the middle with the
            // spare width, and the buttons last at their fixed 180 units.
            for (const Piece& part : parts) part.AddTo(tool.GetObject());
        });
}

}  // namespace oncoming
