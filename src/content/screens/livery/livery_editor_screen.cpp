/*
 * Sets up the livery editor in two stages: first the controllers are created and linked to each
 * other and to the garage, then the pieces are built and fill the controllers' fields. The order
 * matters, because the pieces dereference those links while they are described and built. The
 * editor, the hint and the two dialogs all start hidden. They are separate children of the page,
 * so each can be shown without the others.
 */
#include "content/screens/livery/livery_editor_screen.h"

#include "content/screens/garage/garage_pieces.h"
#include "content/screens/livery/brush_tools.h"
#include "game/livery/tools/body_paint_picker.h"

namespace oncoming {
namespace {

using namespace Theme;
using Editor = LiveryUIController;

constexpr float kListWidth = 236;
constexpr Vec2 kBetweenPanels{0.06f, 0.1f};

/// A player's text may be long: it goes onto more lines before it gets smaller.
Piece LongHeading() {
    return Heading().Centered().Edit<Label>([](Label& label) { label.wraps = true; });
}

// A function rather than a piece, because the row's component must exist before the parts can bind
// to its fields.
void BuildRow(Object& object) {
    auto& row = object.Add<CreatedStickerItemUI>();
    // The image and the text share one place, 40 units high. The frame comes last, so that it lies
    // over the card, and starts hidden. `Into` for `button` prefers a component of the card itself
    // to one inside it, such as the delete button's.
    Overlap(OptionCard(Row(Figure(kBodySize).Tint(kMutedText).Into(row.numText),
                           Overlap(Illustration().Into(row.image), LongHeading().Into(row.text))
                               .Height(kTarget - kSmallGap)
                               .Grow(),
                           IconButton("delete").Tint(kWell).Into(row.deleteBtn)))
                .Gap(kSmallGap)
                .Pad({kGap, kTightGap, kTightGap, kTightGap})
                .Into(row.button),
            Block(kClear, kRadius).Outline(kAccent, 2).Into(row.frame).Hidden())
        .Fill(object);
}

Piece PlacedStickers(Editor& editor) {
    // Both controllers must have been created by now, as they are dereferenced at once.
    LiverySaverUI& list = *editor.saverUI;
    TotalVinylBarController& total = *editor.totalVinylBar;
    // The list of layers grows into the spare height, which keeps the totals and the Leave button
    // at the bottom. Closing and leaving are different calls: the cross runs `ClosePanel`, while
    // Leave runs `BuyBtnAction`.
    return Panel(Row(Heading("livery.layers").Grow(),
                     IconButton("arrow-up").Named("LayerUp").OnClick(list, &LiverySaverUI::LayerUp),
                     IconButton("arrow-down").Named("LayerDown").OnClick(list, &LiverySaverUI::LayerDown),
                     IconButton("close").Named("CloseLivery").OnClick(editor, &Editor::ClosePanel))
                     .Gap(kTightGap),
                 VerticalScroll(OrEmpty(Column().Gap(kTightGap).Into(list.contend), "livery.empty")).Grow(),
                 Row(Caption("livery.placed").Grow(), Figure(kBodySize).Into(total.totalText),
                     DollarsFigure(kBodySize).Into(total.totalMoneyText)),
                 ProgressBar().Into(total.slider),
                 QuietButton("livery.leave", "exit-to-app").Named("Leave").OnClick(editor, &Editor::BuyBtnAction))
        .Gap(kSmallGap)
        .Pad(kGap)
        .Width(kListWidth);
}

Piece Answers(Ref<Button>& no, const char* noKey, Ref<Button>& yes, const char* yesKey) {
    // The buttons are bound here but get no action; the refusal comes first and the acceptance
    // second.
    return Grid(2, QuietButton(noKey).Into(no), MainButton(yesKey).Into(yes));
}

Piece TextDialog(LiveryInputUIPanel& panel) {
    // The title has no key and is empty until the panel fills it. `Into` gives the dialog a canvas
    // group of its own, which the later `Hidden` sets to 0.
    return Dialog("StickerText", Title().Centered().Into(panel.previewTitel),
                  TextBox("livery.text", StickerItem::kLongestText).Into(panel.inputField),
                  Answers(panel.exitBtn, "livery.cancel", panel.confirumneBtn, "ok"))
        .Into(panel.canvasGroup);
}

Piece LeaveDialog(PurchaseConfirmationPanelController& panel) {
    return Dialog("LeaveEditor", Title("livery.keep.title"), Body("livery.keep.body").Tint(kMutedText),
                  Labeled("livery.cost", DollarsFigure()),
                  Answers(panel.cancel, "livery.stay", panel.acess, "livery.accept"))
        .Into(panel.canvasGroup);
}

// Adds a new set of controllers at each call, so it is meant to run once for a garage. They sit on
// the garage's controllers object and not on the pieces, so hiding a piece does not switch them
// off.
Editor& AddControllers(const Garage& garage) {
    Object& controllers = *garage.controllers;
    CostumizeAppearanceUIManager& appearance = *garage.manager->costumizeAppearanceUIManager;
    garage.livery->sceneCamera = garage.director->GetObject().Require<Camera>();
    garage.livery->bodyPaintPicker = controllers.AddChild("BodyPaintPicker").Add<BodyPaintPicker>();

    auto& editor = controllers.Add<Editor>();
    appearance.stickerCatalogue->editor = editor;
    editor.costumizeAppearanceUIManager = appearance;
    editor.tuningPanelCG = garage.manager->costumizeTuningUICG;
    // The camera component has to be added before the next two lines, which set its fields.
    editor.orbitCam = appearance.liveryOrbitCam->Add<OrbitCam>();
    editor.orbitCam->target = garage.director->subject;
    editor.orbitCam->garageCamera = garage.appearance->orbitCamera;
    editor.saverUI = garage.livery->saverUI = controllers.Add<LiverySaverUI>();
    // Gives the list and the editor the same livery, which the brush tools read from the editor
    // later.
    editor.saverUI->liveryCreator = editor.liveryCreator = garage.livery;
    editor.saverUI->rowTemplate = BuildRow;
    editor.totalVinylBar = controllers.Add<TotalVinylBarController>();
    editor.inputPanel = controllers.Add<LiveryInputUIPanel>();
    editor.acessToBuy = controllers.Add<PurchaseConfirmationPanelController>();
    return editor;
}

}  // namespace

void BuildLiveryEditor(const Garage& garage, Object& page) {
    Editor& editor = AddControllers(garage);
    // The gizmo comes before the row, so the panels lie over it. The row stretches the list to its
    // full height, while the brush tools keep to the bottom. Its margin leaves the width of the
    // side panel and a gap of 12 free. Gizmo and brush tools are hidden on their own as well, so
    // showing the editor does not reveal them.
    Nudging(Overlap(Gizmo(editor).Into(editor.Cursore).Hidden(),
                    Row(PlacedStickers(editor),
                        BrushTools(editor).Grow().AlignY(Align::End).Into(editor.brushTools).Hidden())
                        .AlignChildren(Align::Start, Align::Stretch)
                        .Margin({0, 0, kSidePanelWidth + kGap, 0})),
            garage, kBetweenPanels)
        .Named("LiveryEditor")
        .Into(editor.canvasGroup)
        .Hidden()
        .AddTo(page)
        .SetSiblingIndex(0);
    // Added after the editor was moved to index 0, so the hint and the dialogs lie above it, as
    // does whatever the page already held.
    Panel(Body("livery.touch")).Outline(kAccent).At(Corner::Top).Into(editor.firstTouchHint).Hidden().AddTo(page);
    TextDialog(*editor.inputPanel).Hidden().AddTo(page);
    LeaveDialog(*editor.acessToBuy).Hidden().AddTo(page);
}

}  // namespace oncoming
