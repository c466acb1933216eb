// The livery editor. A choice from the catalogue arms it, and the next touch on the body opens it with that sticker.
#pragma once

#include "game/garage/appearance/costumize_appearance_ui_manager.h"
#include "game/livery/editor/livery_panels.h"
#include "game/livery/editor/livery_saver_ui.h"
#include "game/livery/tools/orbit_cam.h"

namespace oncoming {

/// Its own object stays active while its screen is hidden.
class LiveryUIController : public StickerEditor {
public:
    Ref<LiveryCreator> liveryCreator;
    Ref<LiverySaverUI> saverUI;
    Ref<OrbitCam> orbitCam;
    Ref<CostumizeAppearanceUIManager> costumizeAppearanceUIManager;
    Ref<CanvasGroup> canvasGroup;
    /// The appearance screen, which gives way to the editor.
    Ref<CanvasGroup> tuningPanelCG;
    /// The gizmo, its part that turns with the brush, and the other controls of a live brush.
    Ref<Object> Cursore;
    Ref<Object> cursoreCenter;
    Ref<Object> brushTools;
    /// Shown while the editor is armed.
    Ref<Object> firstTouchHint;
    Ref<LiveryInputUIPanel> inputPanel;
    Ref<TotalVinylBarController> totalVinylBar;
    Ref<PurchaseConfirmationPanelController> acessToBuy;
    Ref<Button> dublicateBtn;

    void Leave() override;
    void AskForText(const StickerInfoItem& font, std::function<void(const std::string&)> confirmed) override;
    void SetDecal(int index, bool isSticker, const std::string& text) override;
    void EditPlacedStickers() override;

    /// Leaves the brush's sticker on the car. Does nothing while the brush is hidden.
    void Done();
    /// Puts the brush away, and an edited sticker back as it was.
    void Cancel();
    /// `Done`, and goes on with a copy.
    void Dublicate();
    /// The leave button: asks first if stickers have been placed.
    void BuyBtnAction();
    /// The close button: leaves at once, or ends an edit as `Cancel` does. Nothing is chosen afterwards.
    void ClosePanel();
    /// Shows or hides the panel that takes a text sticker's words.
    void ActivateInputPanel(bool condition) { inputPanel->Activate(condition); }
    /// Puts the gizmo back where it stood when the editor woke.
    void SetCursoreDefPos() { Cursore->SetPosition(startCursorePos); }
    /// Takes off the car every sticker placed since the game started that is still on it.
    void ClearBought();

    /// Every record placed since the game started, in order; it only grows.
    std::vector<StickerItem> boughtOneSeansStickers;
    /// Where the gizmo stood when the editor woke.
    Vec3 startCursorePos;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void Activate(bool condition);
    void ActivateForFirstTouch();
    void SetArmed(bool armed);
    void ActivateCursore(bool condition);
    /// Over that point of the world.
    void SetCursorePos(Vec3 pos);
    /// Records the brush as a new sticker, or in place of the edited one.
    void PasteDecal(bool saveAsNew);
    void SetDefaultColor() { PaintPanel().picker->SetColor(kWhite); }
    void SetBrushLive(bool live);
    void BeginEdit(const StickerItem& sticker);
    void SetVinylMode(bool on);
    [[nodiscard]] PaintPanelController& PaintPanel() const { return *costumizeAppearanceUIManager->paintPanel; }

    /// The rows of `boughtOneSeansStickers`; they go empty when their stickers are deleted or reloaded.
    std::vector<Ref<CreatedStickerItemUI>> boughtRows_;
    bool firstTouch_ = false;
    bool open_ = false;
    bool vinylMode_ = false;
};

}  // namespace oncoming
