// The screen of the older vinyl editor: its rows of tools, its catalogue and the choice of the surface.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/livery/vinyl/editor/vinyls_editor.h"

namespace oncoming {

class ExteriorTuning : public Component {
public:
    enum class RowTypes { Wheels, Vinyls, BodyKits, Flags, PlateVinyls, FsoStrobeLights, WindowVinyls, Accessories };

    struct OneWheelData {
        Color color = kWhite;
        int index = 0;
        int order = 0;
        int price = 1000;
        bool isCoinPrice = false;
        Sprite texture;
    };

    static constexpr int StartingTemplateCount = 3;
    static constexpr int MaxRowIndex = 6;
    static constexpr const char* kPlateTableName = "Plate Creator Table";

    Ref<VinylsEditor> vinylsEditor;
    Ref<VinylDrawer> vinylDrawer;
    std::shared_ptr<ITemplateFactory> templateFactory;
    Ref<VinylsTuningConfig> AllVinylsConfig;

    /// Lists of buttons, each named by its number.
    Ref<Object> parentOfStickers, parentOfPlates, parentOfTemplates, parentOfWheel, parentOfAccessories;
    /// What a scene leaves empty here is not shown.
    Ref<Object> ParentWheelsRow, ParentVinylsRow, ParentBodyKitsRow, ParentFlagsRow, parentAccessoriesRow;
    Ref<Object> showVinilRowButton, showPlatesButton, platesUI, vinylsUI, backButton;
    std::vector<Ref<Object>> changeColorButtons;
    /// General, wheels, body kit, flags, accessories.
    std::array<Ref<Object>, 5> EdtiButtons;
    std::optional<FontList> tireFonts;
    /// Those of `V::fonts`.
    std::vector<std::string> fontNames;
    int lastFontTireSelected = 0;
    Ref<Label> CurrentModeLabel;
    Ref<ScrollView> allVinylsBar;
    /// In both, child 1 is the picture; a catalogue button's child 0 is its frame and child 2 its price.
    Template stickerButtonTemplate;
    Template wheelButtonTemplate;
    Sprite occupiedTemplateSlotTex;
    std::vector<Ref<Renderer>> iconMeshRender;

    std::array<Template, 2> plateTemplates;
    /// Its texture is the bare plate.
    MaterialPtr originPlateMaterial;
    int currPlateNum = 1;
    Ref<Object> plateCreatorTableTr;
    MaterialPtr PlateMat;

    RowTypes currentRowSelected = RowTypes::Wheels;

    /// What the catalogue asks for an entry.
    [[nodiscard]] static float ShownPrice(int index, int price);

    void ChangeRow(RowTypes row);
    /// Body, plate and windows in turn, and the other way round.
    void WheelOrVinylChange();
    void WheelOrVinylChangePrev();
    void ChangePlate(const Object& button);
    void ChangeAccessory(const Object& button);
    Object& CreateIconButton(int count, const OneWheelData& wheelData);

    void ShowPlatesScroll() { ToggleList(*parentOfPlates, "vinyl.title.plates"); }
    void ShowTemplatesScroll() { ToggleList(*parentOfTemplates, "vinyl.title.groups"); }
    void ForceOpenTemplatesScroll();
    void ChangeTemplateSlotTex(int slot);

    /// Also the font that the wheels row shows the next time it opens.
    void SelectFontInList(int index);
    void SelectFontInList(const std::string& fontName);
    void ShowFontList() const { tireFonts.value().Show(true); }

    void ShowEditButtons(bool show) const { Show(EdtiButtons[0], show); }
    void ShowEditButtonWheels(bool show) const { Show(EdtiButtons[1], show); }
    void ShowEditButtonBodyKit(bool show) const { Show(EdtiButtons[2], show); }
    void ShowEditButtonFlags(bool show) const { Show(EdtiButtons[3], show); }
    void ShowEditButtonAccessories(bool show) const { Show(EdtiButtons[4], show); }
    void HideWhile2dEdit(bool show) const { Show(showVinilRowButton, !show); }
    void ShowStickerRow() const { HideWhile2dEdit(true); }
    void HideStickerRow() const { HideWhile2dEdit(false); }
    void ChangeExteriorUI(bool show) const;

    void StartFade() { RestartFade(-1); }
    void StartUnFade() { RestartFade(1); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Show(const Ref<Object>& object, bool show);
    void CreateStickersToSelect();
    void UpdateRow();
    void LeaveRow(RowTypes row);
    void OpenSurface(VinylsType type);
    void OpenPlateRow();
    void ShowPlate();
    Task<> OnPlateChanged();
    void ShowList(const Object& shown) const;
    void ToggleList(const Object& list, const char* titleKey);
    void RestartFade(float direction);
    Routine Fade(float direction);

    std::optional<RowTypes> prevRowSelected_;
    bool isChangingRow_ = false;
    Task<> changingPlate_;
    std::array<Ref<Object>, 2> plates_;
    Ref<Object> lastSelectedPlate_;
    Ref<Object> lastSelectedAccessory_;
};

}  // namespace oncoming
