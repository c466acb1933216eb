/*
 * Builds the page with the player's cars, together with a second camera and the ScreenshotMaker
 * that uses it. The list and the maker refer to each other and share the garage's vehicle
 * switcher, so they work on the same shown car. Buttons and tabs are handed over as templates, and
 * the page itself starts with empty holders for them. The stage must exist first, because the
 * camera becomes its child.
 */
#include "content/screens/garage/car_list_screen.h"

#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_stage.h"
#include "game/garage/pictures/screenshot_maker.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kCardWidth = 380;
constexpr float kPictureHeight = 240;
constexpr float kTabWidth = 180;
// Target minus place is (6.5, -1.88, -7.55), about 10.1 long, so the camera stands well back and
// looks slightly down. With the narrow field of view this keeps the perspective flat; moving the
// camera means adjusting the angle too.
constexpr Vec3 kCameraPlace{-6.5f, 2.5f, 7.7f};
constexpr Vec3 kCameraTarget{0, 0.62f, 0.15f};
constexpr float kFieldOfView = 17.5f;

/// Sees the shown car alone, from the same corner as the start pictures.
Camera& AddPortraitCamera(Object& parent) {
    Object& object = parent.AddChild("PortraitCamera");
    // Switched off before the camera is added, so it doesn't draw alongside the showroom's own
    // camera from the start.
    object.SetActive(false);
    object.SetLocalPosition(kCameraPlace);
    object.SetLocalRotation(LookRotation(kCameraTarget - kCameraPlace));
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // The mask leaves out objects on other layers, and the background is a plain colour instead of
    // the surroundings.
    camera.cullingMask = MaskOf(Layers::Dravo, Layers::Vehicle);
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kClear;
    camera.detailReach = kShowroomDetailReach;
    return camera;
}

void BuildCarButton(Object& object) {
    auto& car = object.Add<ChooseCarButton>();
    Clickable(Card(Row(Title().Grow().Into(car.textVehicleName), Badge("garage.chosen").Into(car.chosenMark)),
                   Illustration().Height(kPictureHeight).Into(car.imageCar),
                   Row(Caption("garage.tier"), Figure().Into(car.textTierNum), Spacer(),
                       DollarsFigure().Into(car.priceLabel).Into(car.priceValue),
                       IconFigure(kPowerIcon, kAccent).Into(car.textRatingNum))
                       .Gap(kSmallGap)))
        .Named("OwnedCar")
        .Pad(kPadding)
        .Width(kCardWidth)
        .Fading(kControl, kUp)
        .Outline(kHairline)
        .Into(car.button)
        .Fill(object);
}

void BuildTab(Object& object) {
    OptionButton("").Width(kTabWidth).Into(object.Add<ChooseCarTab>().button).Fill(object);
}

}  // namespace

PanelWithAllCars& BuildCarList(const Garage& garage, Object& screens) {
    auto& list = garage.controllers->Add<PanelWithAllCars>();
    auto& maker = garage.controllers->Add<ScreenshotMaker>();
    maker.camera = AddPortraitCamera(*garage.stage);
    maker.changeVehicleManager = list.changeVehicleManager = garage.switcher;
    maker.panelWithAllCars = list;

    list.screenshotMaker = maker;
    list.carButtonTemplate = BuildCarButton;
    list.classPanelTemplate = Row();
    list.tabTemplate = BuildTab;
    // The reference and the hidden state go on the outermost piece, so the frosting and the sound
    // come and go with the page.
    Frosted(Sounding(Page(
                "OwnedCars",
                Row(Title("garage.my_cars").Grow(), Row().Gap(kSmallGap).Into(list.tabsHolder)).AlignY(Align::Start),
                HorizontalScroll(Row().Gap(2 * kWideGap).Into(list.contentHolder))
                    .AlignY(Align::Center)
                    .Into(list.scrollView))))
        .Into(list.canvasGroup)
        .Hidden()
        .AddTo(screens);
    return list;
}

}  // namespace oncoming
