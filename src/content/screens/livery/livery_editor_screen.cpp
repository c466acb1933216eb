#include "content/screens/livery/livery_editor_screen.h"

#include "content/screens/garage/garage_pieces.h"
#include "content/screens/livery/brush_tools.h"
#include "game/livery/tools/body_paint_picker.h"

namespace oncoming {
namespace {

using namespace Theme;
using Editor = LiveryUIController;

constexpr float kListWidth = 236;
constexpr int kLongestText = 24;
constexpr Vec2 kBetweenPanels{0.06f, 0.1f};

void BuildRow(Object& object) {
    auto& row = object.Add<CreatedStickerItemUI>();
    OptionCard(Row(Figure(kBodySize).Tint(kMutedText).Into(row.numText),
                   Overlap(Illustration().Into(row.image), Heading().Centered().Into(row.text))
                       .Height(kTarget - kSmallGap)
                       .Grow(),
                   IconButton("delete").Tint(kWell).Into(row.deleteBtn)))
        .Gap(kSmallGap)
        .Pad({kGap, kTightGap, kTightGap, kTightGap})
        .Into(row.button)
        .Fill(object);
}

Piece PlacedStickers(Editor& editor) {
    LiverySaverUI& list = *editor.saverUI;
    TotalVinylBarController& total = *editor.totalVinylBar;
    return Panel(Row(Heading("livery.layers").Grow(),
                     IconButton("arrow-up").Named("LayerUp").OnClick(list, &LiverySaverUI::LayerUp),
                     IconButton("arrow-down").Named("LayerDown").OnClick(list, &LiverySaverUI::LayerDown),
                     IconButton("close").Named("CloseLivery").OnClick(editor, &Editor::ClosePanel))
                     .Gap(kTightGap),
                 VerticalScroll(OrEmpty(Column().Gap(kTightGap).Into(list.contend), "livery.empty")).Grow(),
                 Row(Caption("livery.placed").Grow(), Figure(kBodySize).Into(total.totalText),
                     DollarsFigure(kBodySize).Into(total.totalMoneyText)),
                 ProgressBar().Into(total.slider),
                 QuietButton("livery.leave", "exit-to-app").OnClick(editor, &Editor::BuyBtnAction))
        .Gap(kSmallGap)
        .Pad(kGap)
        .Width(kListWidth);
}

Piece Answers(LiveryDialog& dialog, const char* no, const char* yes) {
    return Grid(2, QuietButton(no).Into(dialog.cancel), MainButton(yes).Into(dialog.acess));
}

Piece TextDialog(LiveryInputUIPanel& panel) {
    return Dialog("StickerText", Title().Centered().Into(panel.previewTitel),
                  TextBox("livery.text", kLongestText).Into(panel.inputField), Answers(panel, "livery.cancel", "ok"))
        .Into(panel.canvasGroup);
}

Piece LeaveDialog(PurchaseConfirmationPanelController& panel) {
    return Dialog("LeaveEditor", Title("livery.keep.title"), Body("livery.keep.body").Tint(kMutedText),
                  Labeled("livery.cost", DollarsFigure()), Answers(panel, "livery.stay", "livery.accept"))
        .Into(panel.canvasGroup);
}

Editor& AddControllers(const Garage& garage) {
    Object& controllers = *garage.controllers;
    CostumizeAppearanceUIManager& appearance = *garage.manager->costumizeAppearanceUIManager;
    garage.livery->sceneCamera = garage.director->GetObject().Require<Camera>();
    garage.livery->bodyPaintPicker = controllers.AddChild("BodyPaintPicker").Add<BodyPaintPicker>();

    auto& editor = controllers.Add<Editor>();
    appearance.stickerCatalogue->editor = editor;
    editor.costumizeAppearanceUIManager = appearance;
    editor.tuningPanelCG = garage.manager->costumizeTuningUICG;
    editor.orbitCam = appearance.liveryOrbitCam->Add<OrbitCam>();
    editor.orbitCam->target = garage.director->subject;
    editor.orbitCam->garageCamera = garage.appearance->orbitCamera;
    editor.saverUI = controllers.Add<LiverySaverUI>();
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
    Panel(Body("livery.touch")).Outline(kAccent).At(Corner::Top).Into(editor.firstTouchHint).Hidden().AddTo(page);
    TextDialog(*editor.inputPanel).Hidden().AddTo(page);
    LeaveDialog(*editor.acessToBuy).Hidden().AddTo(page);
}

}  // namespace oncoming
