/*
 * Switches the vinyl screen between its rows, fills the catalogue and swaps the plate being
 * painted. A row change goes through `ChangeRow` to `UpdateRow`, which shows the row's parts,
 * closes the row that was left and only then opens the new one, so the editor and the drawer are
 * emptied before `Init` prepares them for another surface. `Awake` has to publish `V::AllVinyls`
 * before the catalogue buttons are built, and `Start` makes the plates that `ShowPlate` picks
 * from. A plate change is a task with waits in it, which `LeaveRow` cancels.
 */
#include "game/livery/vinyl/exterior_tuning.h"

#include "engine/base/failure.h"
#include "engine/widgets/controls/button.h"
#include "game/core/legacy/v.h"

namespace oncoming {
namespace {

using enum ExteriorTuning::RowTypes;

constexpr float kTextPrice = 1000;
constexpr float kLowestPrice = 100;
constexpr float kHighestPrice = 6000;
constexpr float kPriceShare = 0.1f;
constexpr float kPlateWait = 0.05f;
constexpr float kFadeStep = 0.1f;
constexpr float kFadeSeconds = 0.1f;
constexpr int kSlotMarkChild = 4;

/// Null for a row that leaves the title as it is.
const char* TitleOf(ExteriorTuning::RowTypes row) {
    switch (row) {
        case Wheels:
            return "vinyl.title.wheels";
        case Vinyls:
            return "vinyl.title.body";
        case PlateVinyls:
            return "vinyl.title.plate";
        case WindowVinyls:
            return "vinyl.title.window";
        default:
            return nullptr;
    }
}

/// Marks the list's button that has the number of `button`, in place of `chosen`.
void Choose(const Object& list, const Object& button, Ref<Object>& chosen, Color unmarked) {
    // `stoi` reads just the leading digits, so a button named "3 (copy)" finds the list's "3"; a
    // name that does not begin with a number throws.
    const Ref<Object> next = list.Find(std::to_string(std::stoi(button.name)));
    // Unmarking comes first, so choosing the same button again leaves it marked.
    if (chosen) chosen->Child(0).Require<Image>().color = unmarked;
    next->Child(0).Require<Image>().color = VinylMarks::kSelected;
    chosen = next;
}

}  // namespace

void ExteriorTuning::Awake() {
    // This is a copy, because `CreateStickersToSelect` writes the shown prices into it and the
    // configured ones must stay as they are.
    V::AllVinyls = std::make_shared<std::vector<OneVinylData>>(AllVinylsConfig->AllVinyls);
    V::exteriorTuning = this;
    CreateStickersToSelect();
}

void ExteriorTuning::Start() {
    allVinylsBar->SetPosition(0);
    SelectFontInList(0);
    plateCreatorTableTr = Scene::FindObject(kPlateTableName);
    // The plates are made under the table, so it has to be found first; they stay hidden until
    // `ShowPlate` picks one.
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        plates_[i] = templateFactory->Instantiate(plateTemplates[i], *plateCreatorTableTr);
        plates_[i]->SetActive(false);
    }
}

// The catalogue's textures must go while there is still a graphics device.
void ExteriorTuning::OnDestroy() { V::AllVinyls.reset(); }

// Entries get dearer with their place in the list: index 3 at price 1000 gives 3000 * 0.1 + 100 =
// 400. Index 0 always costs 100, and products from 59000 up reach the ceiling of 6000. The text
// entry has its own fixed price.
float ExteriorTuning::ShownPrice(int index, int price) {
    if (index == kTextVinyl) return kTextPrice;
    // The product is taken in 64 bits and then cut to 32, so a huge one wraps: 50 * 50,000,000
    // becomes -1,794,967,296, which the clamp turns into 100.
    const auto product = static_cast<float>(static_cast<std::int32_t>(std::int64_t{index} * price));
    return std::clamp(product * kPriceShare + kLowestPrice, kLowestPrice, kHighestPrice);
}

void ExteriorTuning::CreateStickersToSelect() {
    parentOfStickers->DestroyChildren();
    for (int index = 0; OneVinylData & entry : *V::AllVinyls) {
        Object& button = templateFactory->Instantiate(stickerButtonTemplate, *parentOfStickers);
        button.name = std::to_string(index);
        button.Require<Button>().onClick.AddListener(this, [this, &button] { vinylsEditor->SelectVinylUI(button); });
        button.Child(1).Require<Image>().sprite = entry.sprite;
        const float price = ShownPrice(index++, entry.price);
        button.Child(2).Require<Label>().SetText(fmt::format(" {}", price));
        // The label shows the price with its fraction, while the entry stores a whole number, and
        // only if rounding and truncating agree. About 400.3 is stored as 400; about 401.8 would
        // round to 402 but truncate to 401, so it is logged and the entry keeps its configured
        // price.
        if (RoundToInt(price) == Truncate(price)) {
            entry.price = Truncate(price);
        } else {
            Log::Error("Can't parse correctly new price:{}", price);
        }
    }
}

void ExteriorTuning::WheelOrVinylChange() {
    const RowTypes row = currentRowSelected;
    // From a row outside the three surfaces this goes to the body; `WheelOrVinylChangePrev` goes
    // to the windows.
    ChangeRow(currentRowSelected = row == Vinyls ? PlateVinyls : row == PlateVinyls ? WindowVinyls : Vinyls);
}

void ExteriorTuning::WheelOrVinylChangePrev() {
    const RowTypes row = currentRowSelected;
    ChangeRow(currentRowSelected = row == WindowVinyls ? PlateVinyls : row == PlateVinyls ? Vinyls : WindowVinyls);
}

void ExteriorTuning::ChangeRow(RowTypes row) {
    // A call that arrives while `UpdateRow` is still running is dropped, so one row is never
    // opened halfway through the closing of another.
    if (std::exchange(isChangingRow_, true)) return;
    currentRowSelected = row;
    Guarded("ExteriorTuning::UpdateRow", [this] { UpdateRow(); });
    isChangingRow_ = false;
}

void ExteriorTuning::UpdateRow() {
    const RowTypes row = currentRowSelected;
    Show(showVinilRowButton, false);
    Show(ParentWheelsRow, row == Wheels);
    Show(ParentVinylsRow, row == Vinyls || row == PlateVinyls || row == WindowVinyls);
    Show(ParentBodyKitsRow, row == BodyKits);
    Show(ParentFlagsRow, row == Flags);
    Show(parentAccessoriesRow, row == Accessories);
    for (const Ref<Object>& button : changeColorButtons) Show(button, false);

    // The first call has no previous row and so leaves nothing. Opening the same row again skips
    // the clean-up too, but still runs its opening step below.
    if (const auto left = std::exchange(prevRowSelected_, row); left && left != row) LeaveRow(*left);
    if (const char* title = TitleOf(row)) CurrentModeLabel->SetKey(title);
    if (row == Wheels) SelectFontInList(lastFontTireSelected);
    if (row == Vinyls) OpenSurface(VinylsType::CarVinyls);
    if (row == WindowVinyls) OpenSurface(VinylsType::WindowVinyls);
    if (row == PlateVinyls) OpenPlateRow();
}

void ExteriorTuning::LeaveRow(RowTypes row) {
    if (row != Vinyls && row != PlateVinyls && row != WindowVinyls) return;
    vinylDrawer->SetCamState(false);
    vinylsEditor->CleanStuff(false);
    vinylsEditor->DeleteStickers(false);
    vinylDrawer->DeleteVinylContext(row == Vinyls        ? VinylsType::CarVinyls
                                    : row == PlateVinyls ? VinylsType::PlateVinyls
                                                         : VinylsType::WindowVinyls,
                                    0);
    if (row != PlateVinyls) return;
    // Without this, a plate change still waiting would resume after the row is left and start the
    // editor on the plate again.
    changingPlate_.Cancel();
    for (const Ref<Object>& part : {showPlatesButton, platesUI, plateCreatorTableTr}) Show(part, false);
    ShowList(*parentOfStickers);
}

void ExteriorTuning::OpenSurface(VinylsType type) {
    ShowList(*parentOfStickers);
    vinylsEditor->Init(type);
    vinylsEditor->SetActiveScroll(true);
}

void ExteriorTuning::OpenPlateRow() {
    if (!plateCreatorTableTr) plateCreatorTableTr = Scene::FindObject(kPlateTableName);
    for (const Ref<Object>& part : {showPlatesButton, platesUI, plateCreatorTableTr}) Show(part, true);
    ShowList(*parentOfStickers);
    // With no plate buttons to mark, the plate is shown directly; otherwise the change goes
    // through `ChangePlate`, as a tap does. `currPlateNum` counts from 1, and a number beyond the
    // buttons changes nothing.
    if (parentOfPlates->ChildCount() == 0) return ShowPlate();
    if (currPlateNum > 0 && currPlateNum <= parentOfPlates->ChildCount())
        ChangePlate(parentOfPlates->Child(currPlateNum - 1));
}

void ExteriorTuning::ShowPlate() {
    // Zero must stop here: 0 - 1 turns into a huge unsigned number in the modulo below and would
    // pick the second plate. Numbers past the last plate wrap round, so 3 shows the first again.
    if (currPlateNum <= 0) return;
    Object& plate = *plates_[(currPlateNum - 1) % plates_.size()];
    plate.SetActive(true);
    PlateMat = plate.Require<MeshRenderer>().material;
    vinylDrawer->ChangePlaneState(originPlateMaterial->MainTexture(), kWhite);
}

void ExteriorTuning::ChangePlate(const Object& button) {
    // A tap during a running change is ignored before anything is marked. The button decides only
    // the mark; the plate comes from `currPlateNum`, which the task reads after its waits.
    if (changingPlate_.IsRunning()) return;
    Choose(*parentOfPlates, button, lastSelectedPlate_, kBlack);
    for (const Ref<Object>& plate : plates_) plate->SetActive(false);
    changingPlate_ = OnPlateChanged();
}

Task<> ExteriorTuning::OnPlateChanged() {
    vinylsEditor->CleanStuff(false);
    vinylDrawer->SetCamState(false);
    co_await Delay(kPlateWait);
    vinylDrawer->DeleteVinylContext(VinylsType::PlateVinyls, 0);
    vinylsEditor->DeleteStickers(false);
    // `PlateMat` is still the previous plate's material here, because `ShowPlate` has not run yet;
    // it is empty if no plate was shown before.
    if (PlateMat) PlateMat->SetMainTexture(nullptr);
    co_await Delay(kPlateWait);

    // The plane is set after `Init`, which clears it, and the plate is shown before, so that its collider is found.
    ShowPlate();
    vinylsEditor->Init(VinylsType::PlateVinyls);
    ShowPlate();
    if (PlateMat) PlateMat->SetMainTexture(vinylDrawer->GetRenderTexture(VinylsType::PlateVinyls));
}

void ExteriorTuning::ChangeAccessory(const Object& button) {
    Choose(*parentOfAccessories, button, lastSelectedAccessory_, kWhite);
    ShowEditButtonAccessories(true);
    ShowEditButtons(false);
}

Object& ExteriorTuning::CreateIconButton(int count, const OneWheelData& wheelData) {
    Object& button = templateFactory->Instantiate(wheelButtonTemplate, *parentOfWheel);
    button.SetSiblingIndex(count);
    button.name = std::to_string(wheelData.index);
    button.Child(1).Require<Image>().sprite = wheelData.texture;
    return button;
}

void ExteriorTuning::ShowList(const Object& shown) const {
    for (const Ref<Object>& list : {parentOfStickers, parentOfPlates, parentOfTemplates}) Show(list, list == &shown);
}

void ExteriorTuning::ToggleList(const Object& list, const char* titleKey) {
    const bool opening = !list.ActiveSelf();
    // Closing a list brings back the title of the current row, or leaves the title alone if that
    // row has none.
    if (const char* title = opening ? titleKey : TitleOf(currentRowSelected)) CurrentModeLabel->SetKey(title);
    if (opening) allVinylsBar->SetPosition(0);
    ShowList(opening ? list : *parentOfStickers);
}

void ExteriorTuning::ForceOpenTemplatesScroll() {
    // `ShowTemplatesScroll` toggles, so calling it on an open list would close it.
    if (!parentOfTemplates->ActiveSelf()) ShowTemplatesScroll();
}

void ExteriorTuning::ChangeTemplateSlotTex(int slot) {
    parentOfTemplates->Child(slot).Child(kSlotMarkChild).Require<Image>().sprite = occupiedTemplateSlotTex;
}

void ExteriorTuning::SelectFontInList(int index) {
    lastFontTireSelected = index;
    if (tireFonts) tireFonts->Select(index);
}

void ExteriorTuning::SelectFontInList(const std::string& fontName) {
    const auto found = std::ranges::find(fontNames, fontName);
    // A font name that is not in the list selects the first font.
    SelectFontInList(found == fontNames.end() ? 0 : static_cast<int>(found - fontNames.begin()));
}

void ExteriorTuning::ChangeExteriorUI(bool show) const {
    Show(backButton, show);
    Show(vinylsUI, show);
}

void ExteriorTuning::Show(const Ref<Object>& object, bool show) {
    if (object) object->SetActive(show);
}

void ExteriorTuning::RestartFade(float direction) {
    // An earlier fade has to stop first, or two fades in opposite directions would both keep
    // writing the icons' alpha. `Fade` reads the first icon, hence the check for an empty list.
    StopAllRoutines();
    if (!iconMeshRender.empty()) Fade(direction);
}

// A direction of -1 fades to 0 and 1 fades to 1, in steps of 0.1 every 0.1 seconds, so a full fade
// takes about a second. It starts from the first icon's alpha, and that icon's colour is given to
// the others as well.
Routine ExteriorTuning::Fade(float direction) {
    const Color first = iconMeshRender.front()->material->MainColor();
    const float goal = Clamp01(direction);
    for (float alpha = first.a;; alpha = MoveTowards(alpha, goal, kFadeStep)) {
        for (const Ref<Renderer>& icon : iconMeshRender) {
            // An icon already further along is not pulled back: fading out at alpha 0.5, one at
            // 0.3 gives (0.5 - 0.3) * -1, which is below zero, and it waits until the fade passes
            // it.
            const bool lagging = (alpha - icon->material->MainColor().a) * direction > 0;
            if (lagging && icon->GetObject().ActiveInHierarchy()) icon->material->SetMainColor(first.WithAlpha(alpha));
        }
        // The test comes after the icons are written, so the goal itself is applied before the
        // loop ends.
        if (alpha == goal) break;
        co_await Delay(kFadeSeconds);
    }
}

}  // namespace oncoming
