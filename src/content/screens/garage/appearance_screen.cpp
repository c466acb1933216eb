/*
 * Builds the appearance screen in two steps: first the controllers, on the garage's controllers
 * object, then the pieces, which store their widgets in those controllers. The order is fixed,
 * because the pack list, the paint panel and the wheel panel are reached through references that
 * the first step sets. Page buttons, slot buttons, pack buttons and markers are handed over as
 * templates, so the lists and the marker layer are described here without their contents.
 */
#include "content/screens/garage/appearance_screen.h"

#include "content/data/game_data.h"
#include "content/screens/garage/garage_stage.h"
#include "content/screens/garage/paint_and_wheel_panels.h"
#include "game/garage/appearance/costumize_points_controller.h"

namespace oncoming {
namespace {

using namespace Theme;
using Appearance = CostumizeAppearanceUIManager;

constexpr float kPageButtonWidth = 112;
constexpr float kPageIcon = 36;
constexpr float kPackWidth = 156;
constexpr float kPackPicture = 72;
constexpr float kBuyWidth = 140;
constexpr float kMarkerSize = 22;
/// A little beyond the orbit's radius, so that the markers on the car's far side are hidden.
constexpr float kMarkerDistance = 7.25f;
// How far the car's picture moves while the list is shown, as shares of the screen: 4 percent
// across and 11 percent in height. The side panels move it 10 percent the other way and leave the
// height alone.
constexpr Vec2 kAboveList{0.04f, 0.11f};
constexpr Vec2 kBesidePanel{-0.1f, 0};

void BuildPageButton(Object& object) {
    auto& page = object.Add<DetailPackBtnItem>();
    OptionTile("", "").Into(page.myButton).Into(page.detailNameText).Fill(object);
    // Added after the tile has filled the object, and therefore moved to the first place, before
    // the tile's own children.
    Illustration().Size(kPageIcon).Into(page.myImage).AddTo(object).SetSiblingIndex(0);
}

Template PackButton(Sprite withoutPicture) {
    // The sprite is captured by value, because the template is stored and used after this function
    // has returned. Each button shows that sprite at first, with the sample text and the fitted
    // mark hidden over it.
    return [withoutPicture](Object& object) {
        auto& item = object.Add<KitPackBtnItem>();
        OptionCard(Column(Overlap(Illustration(withoutPicture).Into(item.image),
                                  Title("garage.font_sample").Centered().Into(item.imageText).Hidden(),
                                  Icon("check-circle").Tint(kGood).At(Corner::TopRight).Into(item.fittedMark).Hidden())
                              .Height(kPackPicture),
                          Row(Caption().Tint(kText).Grow().Into(item.myText),
                              Heading().FontSize(kCaptionSize).Tint(kDollars).Into(item.priceText))
                              .Gap(kTightGap)))
            .Gap(kTightGap)
            .Pad(kSmallGap)
            .Width(kPackWidth)
            .Into(item.myButton)
            .Fill(object);
    };
}

// The whole kTarget area takes the click, not just the dot of 22 in it. The name tag hangs on a
// single point, halfway along the marker's edge, so its length doesn't change the marker's size.
void BuildMarker(Object& object) {
    auto& point = object.Add<TuningPointItem>();
    const Piece dot = Block(kAccent, kRound).Outline(kText, 3).Size(kMarkerSize);
    Clickable(Overlap(Block(kAccent, kRound).Size(kTarget - kGap).Into(point.pulse), Piece(dot).Into(point.image),
                      Badge("", kPanel)
                          .Floating({{0.5f, 0}, {0.5f, 0}})
                          .Into(point.nameTag)
                          .Into(point.nameText)
                          .Edit<Label>([](Label& label) { label.color = kText; })))
        .Size(kTarget)
        .Into(point.button)
        .Fill(object);
}

Piece Markers(const Garage& garage, Appearance& screen) {
    // The garage is captured as a copy of its references, and the screen by reference, which holds
    // because the screen is a component on the controllers object and not a local variable.
    return Overlap().Named("Markers").Floating().With<CostumizePointsController>(
        [garage, &screen](CostumizePointsController& points) {
            points.pointObject = BuildMarker;
            points.pointsParent = points.GetObject();
            points.changeVehicleManager = garage.switcher;
            // The camera is looked up on the director's own object, so the two have to stay
            // together on it.
            points.camera = garage.director->GetObject().Require<Camera>();
            points.costumizeAppearanceUIManager = screen;
            points.SetKeys(kMarkerDistance);
        });
}

// One list serves two controllers: the kit shop, which owns the buy button, and the sticker
// catalogue. Both must already be set on the screen, since they are dereferenced here. They also
// share the row of pack buttons, so whatever one of them leaves in it is there for the other too.
Piece PackList(Appearance& screen) {
    BodyKitShop& shop = *screen.bodyKitShop;
    // The screen gets a reference to the images choice and one to the group around both, but none
    // to the texts choice itself.
    const Piece filters =
        Row(Choice("garage.images", "sticker").Into(screen.stickerFilter), Choice("garage.texts", "format-text"));
    return Panel(Row(Heading().Grow().Into(screen.packListTitle),
                     Piece(filters).Gap(kTightGap).With<ToggleGroup>().Into(screen.liveryFilterBtns),
                     QuietButton("garage.edit_stickers", "pencil").Into(screen.vinylsEditModeBtn),
                     MainButton("garage.Buy")
                         .Named("BuyPack")
                         .Width(kBuyWidth)
                         .Into(shop.buyBtnDetail)
                         .Into(shop.buyBtnDetailText),
                     IconButton("close").Into(screen.exitKitUI)),
                 HorizontalScroll(
                     Row().Gap(kSmallGap).Into(shop.packBtnsContend).Into(screen.stickerCatalogue->packBtnsContend)))
        .Gap(kSmallGap)
        .Pad({kGap, kGap, kGap, kTightGap});
}

Appearance& AddControllers(const Garage& garage) {
    auto& shop = garage.controllers->Add<BodyKitShop>();
    auto& stickers = garage.controllers->Add<StickerCatalogue>();
    auto& screen = garage.controllers->Add<Appearance>();
    // The shop and the catalogue use the same template, so a change to the pack button shows in
    // both.
    shop.PackBtnItem = stickers.PackBtnItem = PackButton(IconSprite("block-helper", kMutedText));
    shop.labelAboutMoney = screen.labelAboutMoney = garage.notEnoughMoney;
    shop.appearanceManager = screen.appearanceManager = garage.appearance;
    stickers.stickerPool = GameData::Get().stickers;
    screen.bodyKitShop = shop;
    screen.stickerCatalogue = stickers;
    screen.paintPanel = garage.controllers->Add<PaintPanelController>();
    screen.wheelsCustomizer = garage.controllers->Add<WheelsCustomizer>();
    screen.liveryOrbitCam = AddLiveryViewpoint(garage);
    screen.DetailBtnItem = BuildPageButton;
    screen.slotBtnItem = QuietButton("").Tint(kPanel).Outline(kHairline).Pad({kGap, 0});
    // The keys are plain strings, so a misspelt page name still compiles.
    screen.detailSprites = {{"Body", IconSprite("car")},
                            {"Paint", IconSprite("spray")},
                            {"Wheels", IconSprite("album")},
                            {"None", IconSprite("sticker")}};
    // The link back: from here on the garage's manager can reach this screen, which BuildGarage
    // doesn't set itself.
    garage.manager->costumizeAppearanceUIManager = screen;
    return screen;
}

}  // namespace

Object& BuildAppearanceScreen(const Garage& garage, Object& parent, Object& statsPanel) {
    Appearance& screen = AddControllers(garage);
    screen.paintPanel->panelWithChars = statsPanel;

    // The slot strip and the pack list are hidden here, inside a piece that is hidden again below.
    // Two things therefore have to be shown before either can be seen: that outer piece and the
    // list itself.
    const Piece lists = Overlap(
        Column().Gap(kSmallGap).Width(kPageButtonWidth).At(Corner::TopLeft).Into(screen.detailBtnsContend),
        HorizontalScroll(Row().Gap(kTightGap).Into(screen.slotBtnsContend))
            .At(Corner::Bottom)
            .Into(screen.chooseKitPanelCG)
            .Hidden(),
        Nudging(PackList(screen), garage, kAboveList).AlignY(Align::End).Into(screen.choosePackPanelCG).Hidden());
    // The markers come first, ahead of the row with the lists and panels. The lists grow and take
    // the width that the paint and wheel panels leave; those two overlap in one place, and both
    // start hidden.
    return Page("Appearance", Markers(garage, screen).Into(screen.pointsPanel).Hidden(),
                Row(Piece(lists).Grow().Into(garage.manager->costumizeTuningUICG).Hidden(),
                    Overlap(Nudging(PaintPanel(garage, *screen.paintPanel), garage, kBesidePanel).Hidden(),
                            Nudging(WheelsPanel(garage, *screen.wheelsCustomizer), garage, kBesidePanel).Hidden()))
                    .AlignChildren(Align::End, Align::Stretch))
        .AddTo(parent);
}

}  // namespace oncoming
