/*
 * Builds two stacked layers over the car preview: the vinyl editor (touch surface, layer list,
 * tools, text panel) and above it the tuning screen, with tabs that switch between rows for
 * wheels, vinyls, kit, flags and accessories. The functions here only lay out pieces; `Into` hands
 * each built part to a field of `VinylsEditor` or `ExteriorTuning`, and clicks and sliders call
 * back into those two. A field is empty until its piece is built, so code that follows one has to
 * run after the `Into` that fills it. Both layers share the safe area, which is why sizes of one
 * appear in the margins of the other.
 */
#include "content/screens/livery/vinyl_editor_screen.h"

#include "content/art/racing_flags.h"
#include "content/cars/car_pictures.h"
#include "content/cars/model/body_kit.h"
#include "content/cars/model/wheels.h"
#include "content/data/game_data.h"
#include "content/screens/kit/kit.h"
#include "engine/widgets/controls/color_picker.h"
#include "engine/widgets/controls/toggle.h"
#include "game/core/legacy/v.h"
#include "game/livery/vinyl/editor/slider_grip.h"
#include "game/livery/vinyl/vinyl_touch_surface.h"

namespace oncoming {
namespace {

using namespace Theme;
using Editor = VinylsEditor;

// Shared by the layer list and the zoom panel above it, so that the two line up. `BuildEditor`
// also uses it to centre the text panel.
constexpr float kListWidth = 180;
constexpr float kToolsWidth = 256;
// Besides sizing the strips, this keeps the editor's bottom padding and the tyre font grid clear
// of them, so a taller strip moves both.
constexpr float kStripHeight = 104;
constexpr float kTileSide = 80;
constexpr float kStickSize = 104;
// The width of a marking edge. Inner blocks take `kRadius - kFrame` as their radius, so that the
// corners of edge and filling stay parallel.
constexpr float kFrame = 3;
constexpr int kLongestText = 400;

/// A picture with its caption. Its first child is the frame that marks it.
Piece Swatch(Piece face, Piece caption) {
    // The deep bottom margin of the face leaves room for the caption. The frame has to stay the
    // first child, because the step below puts the card inside `tile.Child(0)`; a piece placed
    // before it would receive the card instead.
    return Overlap(Block(kBlack, kRadius), face.Margin({kGap, kSmallGap, kGap, kWideGap}), caption.At(Corner::Bottom))
        .Size(kTileSide)
        .Do([](Object& tile) {
            // The frame's own colour shows only at its edge.
            Block(kCard, kRadius - kFrame).Margin(kFrame).AddTo(tile.Child(0));
        });
}

// A swatch that can be pressed. The kit and flag rows use the bare `Swatch`, so their pictures do
// not react to a tap.
Piece Tile(Piece face, Piece caption) { return Clickable(Swatch(std::move(face), std::move(caption))); }

/// Pictures of rims and kit are wider than they are high, and so are their names.
constexpr Vec2 kWideTile{kTileSide * 1.5f, kTileSide};

/// One of the rows of tools along the bottom.
Piece Strip(const PieceOrList auto&... children) {
    // Sits at the bottom of whatever holds it, at a fixed height, so that switching rows does not
    // make the strip jump.
    return Row(children...).Pad(kGap).Background(kPanel, kPanelRadius).Height(kStripHeight).AlignY(Align::End);
}

/// Named by the font's index. Its background marks it as chosen, and its label shows the font's name in that font.
Piece FontEntry(int index, std::function<void()> choose) {
    // `info` refers to the entry inside the game data, not to a copy, and the label's setup reads
    // the font through it. The index must lie within `TextStickers`.
    const StickerInfoItem& info = GameData::Get().stickers.TextStickers[index];
    return Clickable(Overlap(Heading().Literal(info.name).Centered().Edit<Label>(
                         [&info](Label& label) { label.SetFont(*info.fontAsset); })))
        .Named(std::to_string(index))
        .Height(kTarget)
        .Background(kControl, kRadius)
        .OnClick(std::move(choose));
}

// Fills a `FontList` with one entry per text font, three to a line: seven fonts give lines of 3, 3
// and 1. `choose` arrives by reference, but the inner `[=]` copies it into each entry, so a click
// still works after the caller's temporary function is gone. The text tools and the tyre lettering
// both use this grid, each with its own list.
Piece FontGrid(FontList& fonts, const std::function<void(int)>& choose) {
    const int fontCount = static_cast<int>(GameData::Get().stickers.TextStickers.size());
    return Overlap(Grid(3, Times(fontCount, [&](int index) { return FontEntry(index, [=] { choose(index); }); }))
                       .Gap(kTightGap)
                       .Into(fonts.fontsContainer))
        .Background(kWell, kRadius)
        .Into(fonts.background);
}

// The template for one line of the layer list, run on an empty object. The outer background shows
// as an edge of `kFrame` around the inner card, and `backround` is that outer one, so recolouring
// it changes the edge and leaves the card alone.
void BuildRow(Object& object) {
    auto& row = object.Add<VinylStickerItem>();
    Clickable(
        Overlap(Row(Figure(kBodySize).Into(row.orderLabel),
                    Illustration().Height(kTarget - kGap).Grow().Into(row.sprite), Icon("check").Into(row.checkMark))
                    .Pad({kGap, kTightGap})
                    .Background(kCard, kRadius - kFrame)))
        .Named("VinylRow")
        .Pad(kFrame)
        .Background(kControl, kRadius)
        .Into(row.backround)
        .OnClick(row, &VinylStickerItem::Select)
        .Fill(object);
}

// Puts the target follower and the grip on one control and binds the follower to `field`. Callers
// may use `field` in any step chained after this, but not before.
Piece Gripped(Piece control, Ref<MoveSliderToTarget>& field) {
    return control.With<MoveSliderToTarget>().With<SliderGrip>().Into(field);
}

// A slider tied to a `MoveSliderToTarget`. `field` is captured by reference, so it must be a
// member that outlives the building, not a local.
Piece SpringSlider(const char* icon, Ref<MoveSliderToTarget>& field) {
    const Piece slider = Gripped(SliderBar(), field).Edit<Slider>([&field](Slider& bar) {
        field->slider = bar;
        field->speed = 4;
        // The bar starts at the follower's own target, and without notifying, so that building the
        // panel does not count as the player moving the slider.
        bar.SetValueWithoutNotify(field->target);
    });
    return Row(Icon(icon).Tint(kMutedText), Piece(slider).Named(icon).MinWidth(kTarget).Height(kTarget - kGap).Grow());
}

// The templates are set along with the holder they serve: the list makes its rows from `BuildRow`
// and its groups from a plain column. The count and the grouping button stay above the scroll
// view, so they do not move with the rows.
Piece LayerList(Editor& editor) {
    VinylList& list = editor.list;
    list.stickerTemplate = BuildRow;
    list.stickerParentTemplate = Column().Gap(kTightGap);
    return Panel(Row(Figure(kBodySize).Grow().Into(list.vinylsCountLabel),
                     IconButton("group")
                         .Named("GroupVinyls")
                         .OnClick(editor, &Editor::OnGroupButtonPressed)
                         .Into(list.groupingControl)
                         .Do([&editor](Object& button) {
                             // Takes the button's picture, not the button, which relies on
                             // `IconButton` keeping its icon as the first child.
                             editor.group.groupingButton = button.Child(0).Require<Image>();
                         })),
                 Overlap(VerticalScroll(Column().Into(list.allStickersHolder)).Into(list.stickersScrollView)).Grow())
        .Pad(kGap)
        .Width(kListWidth)
        .Into(list.stickersBackground);
}

// One stick feeds two fields: the follower in `joystickSlider` and the stick itself in
// `joystickUI`. The steps in `Do` go through `joystickUI`, so it has to be bound first. The
// picture is hung on the handle, and therefore moves with it.
Piece Nudger(VinylControls& controls) {
    // The stick is mounted upside down, so that a vinyl goes the way that it is pushed.
    return Gripped(Stick(kStickSize), controls.joystickSlider).Into(controls.joystickUI).Do([&controls](Object& stick) {
        stick.SetLocalEulerAngles({0, 0, 180});
        controls.joystickUI->handle->GetObject().Require<Image>().color = kControl;
        Illustration().Into(controls.joystickSpriteHolder).AddTo(controls.joystickUI->handle->GetObject());
    });
}

Piece Tools(Editor& editor) {
    VinylControls& controls = editor.controls;
    // Binds a button to a method of the editor that takes no arguments. The editor has to outlive
    // the buttons.
    const auto action = [&](const char* icon, const char* name, void (Editor::*method)()) {
        return IconButton(icon).Named(name).OnClick(editor, method);
    };
    // The colour picker and the opacity bar are bound to fields of `V`, not of this editor, so
    // building a second editor would point those fields at the newer controls.
    return Panel(ColorBox(kLargeTarget).Into(V::mainColorPicker).Edit<ColorPicker>([&editor](ColorPicker& picker) {
               picker.onColorChanged.AddListener(&editor, [&editor](Color color) { editor.ChangeColor(color, false); });
           }),
                 Row(Icon("opacity").Tint(kMutedText),
                     SliderBar()
                         .Height(kTarget - kGap)
                         .Grow()
                         .Into(V::mainScrollBarColor)
                         .Edit<Slider>([&editor](Slider& bar) {
                             bar.onValueChanged.AddListener(&editor, [&editor](float value) {
                                 // The bar runs from opaque to clear: a value of 0 gives an alpha
                                 // of 1, and 0.25 gives 0.75. White merely carries the alpha; the
                                 // flag is true here and false for the picker, which tells
                                 // `ChangeColor` the two sources apart.
                                 editor.ChangeColor(kWhite.WithAlpha(1 - value), true);
                             });
                         })),
                 SpringSlider("rotate-right", controls.rotationSlider),
                 SpringSlider("arrow-expand-all", controls.scaleSlider),
                 SpringSlider("swap-horizontal", controls.scaleSliderX),
                 SpringSlider("swap-vertical", controls.scaleSliderY),
                 Row(Nudger(controls), Grid(2, action("arrange-send-backward", "BackZ", &Editor::BackZ),
                                            action("arrange-bring-forward", "ForwardZ", &Editor::ForwardZ),
                                            action("compare", "FlipX", &Editor::FlipX),
                                            action("content-copy", "Copy", &Editor::CopyVinyls))
                                           .Gap(kSmallGap)
                                           .Grow()),
                 Row(action("delete", "Delete", &Editor::CancelOrDelete),
                     MainButton("livery.done").Grow().OnClick(editor, &Editor::SaveVinyl)))
        .Gap(kSmallGap)
        .Pad(kGap)
        .Width(kToolsWidth)
        .Into(editor.editUI);
}

// The font grid sits above the text box and shares `tools.fonts` with the button that opens it.
// Typing goes through `OnTextEntered`, which gets no text and so has to read it from `inputText`.
Piece TextTools(VinylTextTools& tools) {
    return Panel(FontGrid(tools.fonts, [&tools](int index) { tools.ChangeFontIndex(index); }),
                 Row(TextBox("livery.text", kLongestText)
                         .Grow()
                         .Into(tools.inputText)
                         .Edit<InputField>([&tools](InputField& field) {
                             field.onValueChanged.AddListener(&field,
                                                              [&tools](const std::string&) { tools.OnTextEntered(); });
                         }),
                     QuietButton("vinyl.font").Into(tools.fonts.selectedFontLabel).OnClick([&tools] {
                         tools.ShowFontList();
                     }),
                     CheckBox("vinyl.italic").Into(tools.italicToggle).Disabled(),
                     CheckBox("vinyl.bold").Into(tools.boldToggle).Disabled()))
        .Pad(kGap)
        .Width(kDialogWidth + 2 * kLargeTarget)
        .Into(tools.vinylTextUI);
}

// Later pieces lie over earlier ones, so the touch surface comes first: it takes the touches that
// no panel covers. Moved to the end, it would lie over the tools.
void BuildEditor(Editor& editor, Object& turntable) {
    const Piece surface = Piece("TouchSurface").Floating().With<VinylTouchSurface>([&](VinylTouchSurface& touch) {
        touch.editor = editor;
        touch.turntable = turntable;
    });
    const Piece zoom = Panel(SpringSlider("magnify", editor.controls.zoomSlider))
                           .Pad(kSmallGap)
                           .Width(kListWidth)
                           .At(Corner::TopLeft)
                           .Into(editor.fieldOfViewUI);
    // The right margin of the text panel makes up for the unequal sides: 256 - 180 = 76, which
    // shifts a centred panel 38 to the left, to the middle of the gap between list and tools. The
    // click hint is pushed below the tabs and the surface title, which belong to the other layer.
    Overlap(surface, Overlap(zoom).Into(editor.rightButtonsParent),
            LayerList(editor).AlignX(Align::Start).Margin({0, kLargeTarget, 0, 0}), Tools(editor).At(Corner::TopRight),
            TextTools(editor.textTools).At(Corner::Bottom).Margin({0, 0, kToolsWidth - kListWidth, 0}),
            Row(Icon("cursor-pointer").Tint(kAccent), Heading().Shadowed().Into(editor.placer.screenMessage))
                .At(Corner::Top)
                .Margin({0, 2 * (kTarget + kGap) + kSmallGap, 0, 0})
                .Into(editor.placer.clickIndicator)
                .Hidden(),
            Illustration().Size(kTileSide).At(Corner::Middle).Into(editor.editorUI.animatedSticker).Hidden())
        .Named("VinylsEditor")
        .Pad({kPadding, kPadding, kPadding, kStripHeight + kWideGap})
        .Fill(editor.GetObject());
}

// Three rows share one scroll view: stickers, plates and groups. Stickers start visible and the
// others hidden.
Piece Catalogue(ExteriorTuning& screen) {
    screen.stickerButtonTemplate = Tile(Illustration(), Caption().Tint(kDollars).Margin(kTightGap));
    const auto plate = [&](int index) {
        // The index counts from 0 and the caption from 1, so the tile named "0" reads 1. The plate
        // is looked up when clicked, because `parentOfPlates` is not yet bound while its tiles are
        // being made; the tiles must therefore stay its direct children, in this order.
        return Tile(Icon("numeric", kTarget), Caption().Literal(std::to_string(index + 1)))
            .Named(std::to_string(index))
            .OnClick([&screen, index] { screen.ChangePlate(screen.parentOfPlates->Child(index)); });
    };
    return Strip(
        IconButton("numeric", kLargeTarget)
            .Named("Plates")
            .OnClick(screen, &ExteriorTuning::ShowPlatesScroll)
            .Into(screen.showPlatesButton)
            .Hidden(),
        HorizontalScroll(Row(Row().Gap(kSmallGap).Into(screen.parentOfStickers),
                             Row(Times(2, plate)).Into(screen.parentOfPlates).Hidden(),
                             Row(Body("vinyl.no_groups")).Into(screen.parentOfTemplates).Hidden()))
            .Grow()
            .Into(screen.allVinylsBar),
        IconButton("folder", kLargeTarget).Named("Groups").OnClick(screen, &ExteriorTuning::ShowTemplatesScroll));
}

/// The body, the plate and the windows, in turn.
Piece SurfaceTitle(ExteriorTuning& screen) {
    // The fixed width of the title keeps the arrows in place when the name of the surface changes.
    // The top margin leaves room for the tabs.
    return Row(IconButton("chevron-left")
                   .Named("PreviousSurface")
                   .OnClick(screen, &ExteriorTuning::WheelOrVinylChangePrev),
               Title().Centered().Shadowed().Width(kToolsWidth).Into(screen.CurrentModeLabel),
               IconButton("chevron-right").Named("NextSurface").OnClick(screen, &ExteriorTuning::WheelOrVinylChange))
        .At(Corner::Top)
        .Margin({0, kTarget + kGap, 0, 0});
}

/// A rim takes its tyre's lettering, whose font is chosen here.
Piece WheelsRow(ExteriorTuning& screen, VehicleName car) {
    // The font list is created here, before anything binds to it. Calling `emplace` again would
    // destroy this list and leave the captured `fonts` pointing at a new one with empty fields.
    FontList& fonts = screen.tireFonts.emplace();
    const auto wheel = [&](int design) {
        return Tile(Illustration(PackIcon(car, ModelDetail::Disks, design)),
                    Caption().Literal(std::to_string(design + 1)))
            .Size(kWideTile.x, kWideTile.y)
            .Named(std::to_string(design))
            .OnClick(screen, &ExteriorTuning::ShowEditButtonWheels, true);
    };
    // Hidden at first, and handed over as the second of the screen's edit buttons. The label is
    // found inside the button, since the font list wants the text and not the button around it.
    const Piece tyreText =
        Row(Caption("vinyl.tyre_text").Tint(kMutedText),
            QuietButton("vinyl.font", "format-text")
                .Named("TyreFont")
                .Do([&fonts](Object& button) { fonts.selectedFontLabel = button.GetInChildren<Label>(); })
                .OnClick(screen, &ExteriorTuning::ShowFontList))
            .Gap(kSmallGap)
            .Into(screen.EdtiButtons[1])
            .Hidden();
    // The bottom margin lifts the font grid just above the strip. Both share one parent, so hiding
    // the wheels row hides an open font grid too.
    return Overlap(
               FontGrid(fonts, [&screen](int index) { screen.SelectFontInList(index); })
                   .Pad(kGap)
                   .Width(kDialogWidth + 2 * kLargeTarget)
                   .At(Corner::BottomRight)
                   .Margin({0, 0, 0, kStripHeight + kGap})
                   .Hidden(),
               Strip(HorizontalScroll(Row(Times(kRimDesigns, wheel)).Gap(kSmallGap).Into(screen.parentOfWheel)).Grow(),
                     tyreText))
        .Into(screen.ParentWheelsRow);
}

Piece BodyKitsRow(ExteriorTuning& screen, VehicleName car) {
    Pieces pieces;
    // Slots are the outer loop, so the packs of one slot stand side by side. They share a caption
    // and differ in their picture alone.
    for (const KitSlot& slot : KitSlots()) {
        for (int pack = 0; pack < kPacksInASlot; ++pack) {
            pieces.push_back(
                Swatch(Illustration(PackIcon(car, slot.slot, pack)), Caption("detail." + NameOf(slot.slot)))
                    .Size(kWideTile.x, kWideTile.y));
        }
    }
    return Strip(HorizontalScroll(Row(pieces).Gap(kSmallGap)).Grow()).Into(screen.ParentBodyKitsRow);
}

Piece FlagsRow(ExteriorTuning& screen) {
    const auto flag = [](int index) {
        return Swatch(Illustration(PaintRacingFlag(index)), Caption("vinyl.flag." + std::to_string(index)));
    };
    return Strip(HorizontalScroll(Row(Times(kRacingFlags, flag)).Gap(kSmallGap)).Grow()).Into(screen.ParentFlagsRow);
}

/// The icon is each button's first child: the screen turns it green while its accessory is chosen.
Piece AccessoriesRow(ExteriorTuning& screen) {
    // The position in this list is the accessory's number: it picks the icon, the caption key
    // (`vinyl.accessory.0` for the first), the name and the child passed to `ChangeAccessory`.
    // Reordering the icons without the captions would mismatch them, and a new icon needs a
    // caption of its own.
    constexpr std::array kIcons{"spotlight-beam", "flashlight", "lightbulb",
                                "bullhorn",       "steering",   "seat-recline-normal"};
    const auto accessory = [&](int index) {
        return Clickable(Column(Icon(kIcons.at(index), kTarget), Caption("vinyl.accessory." + std::to_string(index)))
                             .AlignChildren(Align::Center, Align::Center)
                             .Gap(kTightGap)
                             .Pad(kSmallGap)
                             .Background(kCard, kRadius))
            .Named(std::to_string(index))
            .Size(2 * kTileSide, kTileSide)
            .OnClick([&screen, index] { screen.ChangeAccessory(screen.parentOfAccessories->Child(index)); });
    };
    return Strip(HorizontalScroll(Row(Times(static_cast<int>(kIcons.size()), accessory))
                                      .Gap(kSmallGap)
                                      .Into(screen.parentOfAccessories))
                     .Grow())
        .Into(screen.parentAccessoriesRow);
}

/// The rows of tools; the one shown is the one chosen last.
Piece RowTabs(ExteriorTuning& screen) {
    using enum ExteriorTuning::RowTypes;
    // The vinyls tab starts on without notifying, which matches the one row that
    // `AddVinylEditorScreen` leaves visible; change the two together. Switching tabs turns one
    // toggle off and another on, and the test of `on` lets just the second change the row.
    const auto tab = [&](const char* key, ExteriorTuning::RowTypes row) {
        return Choice(key).Edit<Toggle>([&screen, row](Toggle& toggle) {
            toggle.SetOnWithoutNotify(row == Vinyls);
            toggle.onValueChanged.AddListener(&screen, [&screen, row](bool on) {
                if (on) screen.ChangeRow(row);
            });
        });
    };
    return Row(tab("vinyl.tab.wheels", Wheels), tab("vinyl.tab.vinyls", Vinyls), tab("vinyl.tab.body_kits", BodyKits),
               tab("vinyl.tab.flags", Flags), tab("vinyl.tab.accessories", Accessories))
        .Gap(kTightGap)
        .With<ToggleGroup>()
        .At(Corner::Top);
}

}  // namespace

// The editor is added first, so the tuning screen lies over it, and is linked to the screen before
// the rows are built. The returned reference belongs to an object under `safeArea` and lasts no
// longer than that object.
ExteriorTuning& AddVinylEditorScreen(Object& safeArea, Object& turntable, VehicleName car) {
    auto& editor = safeArea.AddChild("VinylsEditor").Add<Editor>();
    BuildEditor(editor, turntable);

    auto& screen = safeArea.AddChild("ExteriorTuning").Add<ExteriorTuning>();
    screen.vinylsEditor = editor;
    Overlap(RowTabs(screen), Overlap(SurfaceTitle(screen), Catalogue(screen)).Into(screen.ParentVinylsRow),
            WheelsRow(screen, car).Hidden(), BodyKitsRow(screen, car).Hidden(), FlagsRow(screen).Hidden(),
            AccessoriesRow(screen).Hidden())
        .Named("ExteriorTuning")
        .Pad(kPadding)
        .Fill(screen.GetObject());
    return screen;
}

}  // namespace oncoming
