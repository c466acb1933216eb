/*
 * Builds the dealership page: type buttons at the top, arrows at the sides, and dots and figures
 * along the bottom. The controller sits on the garage's controllers object while the page hangs
 * under the menu's screens, so hiding the page doesn't stop the controller. The switcher, both
 * notices and the menu's controller are read here and must be set beforehand. The picker is
 * returned so that other screens can open it.
 */
#include "content/screens/garage/car_picker_screen.h"

#include "content/screens/garage/garage_pieces.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kDotSize = 8;
constexpr float kBuyWidth = 260;
constexpr float kFigureWidth = 130;
constexpr Vec2 kAboveFigures{0, 0.03f};

// The outlined block floats, so it lies behind the icon and the caption instead of taking a place
// of its own in the row. It is separate from the button's own background, which leaves it free to
// mark the chosen type.
void BuildTypeButton(Object& object) {
    auto& type = object.Add<ButtonTypeOfCar>();
    Clickable(Row(Block(kControl, kRadius).Outline(kAccent, 2).Floating().Into(type.imageBackground),
                  Illustration().Size(kIconSize).Into(type.imageIcon),
                  Heading().FontSize(kButtonSize).Into(type.caption)))
        .Gap(kSmallGap)
        .Pad({kPadding, 0})
        .Height(kTarget)
        .Background(kPanel, kRadius)
        .Into(type.button)
        .Fill(object);
}

Piece BuyButton() {
    return MainButton("garage.Buy")
        .Size(kBuyWidth, kLargeTarget)
        .FontSize(kHeadingSize)
        .With<ButtonBuyCar>([](ButtonBuyCar& buy) {
            // The buy component sits on the same object as the button it controls, so it finds the
            // button there.
            buy.button = buy.GetObject().Require<Button>();
            // Both currency pictures are handed over because there is a single icon beside the
            // price, and it has no picture yet.
            buy.dollarSp = IconSprite(kDollarsIcon, kDollars);
            buy.goldSp = IconSprite(kGoldIcon, kGold);
            Row(Illustration().Size(kIconSize).Into(buy.icon), Figure().Into(buy.priceValue))
                .Gap(kTightGap)
                .Pad({kSmallGap, kTightGap})
                .Background(kBackdrop, kRadius)
                .AddTo(buy.GetObject());
        });
}

// The fixed width keeps the columns in place when a figure gains or loses a digit.
Piece Headline(const char* key, Ref<Label>& figure) {
    return Column(Figure(kTitleSize).Into(figure), Caption(key)).Gap(0).Width(kFigureWidth);
}

}  // namespace

PanelChooseCar& BuildCarPicker(const Garage& garage, const MainMenu& menu) {
    auto& picker = garage.controllers->Add<PanelChooseCar>();
    picker.changeVehicleManager = garage.switcher;
    picker.labelAboutMoney = garage.notEnoughMoney;
    picker.labelAboutGold = garage.notEnoughGold;
    // The object behind the main panel's group, so mainPanelCG has to be set in the menu's
    // controller before this runs.
    picker.mainButtons = menu.controller->mainPanelCG->GetObject();
    picker.typeButtonTemplate = BuildTypeButton;
    picker.dotTemplate = Block(kWhite, kRound).Size(kDotSize);
    picker.typeSprites = {{TypeOfCar::All, IconSprite("view-grid")},
                          {TypeOfCar::SEDAN, IconSprite("car")},
                          {TypeOfCar::CROSSOVER, IconSprite("jeepney")},
                          {TypeOfCar::SPORTCAR, IconSprite("flag-checkered")}};

    // The four figures take 4 x 130 = 520 and the buy button 260, so 780 is gone before gaps and
    // padding, and the name gets the rest. The owned text shares its place with the buy button, so
    // hiding the button is enough to make the text readable.
    const Piece figures =
        Panel(Row(Title().Grow().Into(picker.textName), Headline("stat.horsepower", picker.textHorsePower),
                  Headline("stat.speed", picker.textMaxSpeed), Headline("stat.torque", picker.textTorque),
                  Headline("stat.rpm", picker.textRpm),
                  Overlap(Heading("garage.owned").Tint(kGood).Centered(), BuyButton().Into(picker.buttonBuy))
                      .Width(kBuyWidth)))
            .Pad({kWideGap, kGap, kGap, kGap});
    // Both arrows call the same method, with -1 for the previous car and 1 for the next. The
    // notices are part of the page and so are hidden along with it.
    Nudging(
        Page("CarPicker", Row().Gap(kSmallGap).At(Corner::Top).Into(picker.panelForButtonsTypeOfCar),
             PreviousButton(kLargeTarget).At(Corner::Left).OnClick(picker, &PanelChooseCar::ChangeVehicle, -1),
             NextButton(kLargeTarget).At(Corner::Right).OnClick(picker, &PanelChooseCar::ChangeVehicle, 1),
             Column(Row().Gap(kSmallGap).AlignX(Align::Center).Into(picker.panelDotsOfCar), figures).AlignY(Align::End),
             Notice("garage.first_launch", "key-variant").Into(picker.panelForFirstLaunch),
             Notice("garage.choose_car", "car").Into(picker.panelPleaseChooseCar)),
        garage, kAboveFigures)
        .Into(picker.canvasGroup)
        .Hidden()
        .AddTo(*menu.screens);
    return picker;
}

}  // namespace oncoming
