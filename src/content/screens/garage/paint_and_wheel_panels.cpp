/*
 * Builds the paint and wheel panels and wires them to their controllers, which receive their
 * sliders, labels and groups through `Into`. The paint controller and the wheels customizer are
 * passed in, while `WheelsPanel` itself adds the controller for wheel sizes. Button actions and
 * `Into` targets refer to these controllers directly, so they must outlive the panels.
 */
#include "content/screens/garage/paint_and_wheel_panels.h"

namespace oncoming {
namespace {

using namespace Theme;
using Paint = PaintPanelController;

constexpr int kPaletteSize = 6;
constexpr float kShadesHeight = 150;
constexpr float kWheelSliderWidth = 160;
constexpr float kMostCamber = 12;       ///< degrees
constexpr float kMostLowering = 0.07f;  ///< m
constexpr float kMostRaising = 0.1f;    ///< m

// The `Image` that the swatch requires comes from `Block`, and the `Button` from `Clickable`. The
// label is created inside the callback, since it has to be a child of the finished object.
Piece Swatch(int index) {
    return Clickable(Block(kControl, kRadius).Outline(kHairline).Size(kTarget))
        .Named(fmt::format("Swatch{}", index))
        .With<ButtonSavedColor>([](ButtonSavedColor& swatch) {
            swatch.image = swatch.GetObject().Require<Image>();
            swatch.button = swatch.GetObject().Require<Button>();
            swatch.defaultColor = kControl;
            Title().Centered().Shadowed().Into(swatch.label).AddTo(swatch.GetObject());
        });
}

Piece PaintTypes(Paint& paint) {
    Pieces types;
    // One choice for each paint type, in the order of the enum; they all go into the same
    // `materialTypes`.
    for (const PaintType type : EnumValues<PaintType>())
        types.push_back(Choice("paint." + NameOf(type)).Into(paint.materialTypes));
    // The group sits on the grid that holds the choices, which makes them exclude each other.
    return Grid(2, types).Gap(kTightGap).With<ToggleGroup>();
}

// The caption takes the spare width and the slider has a fixed one, so the sliders of successive
// rows line up.
Piece Adjuster(const char* key, Piece slider) {
    return Row(Caption(key).Tint(kText).Grow(), slider.Named(key).Width(kWheelSliderWidth)).Gap(0);
}

Piece Section(const char* key, Piece reset, Pieces rows) {
    // Padding runs left, top, right, bottom.
    return Panel(Row(Heading(key).Grow(), reset), rows).Gap(0).Pad({kPadding, kGap, kGap, kSmallGap});
}

}  // namespace

Piece PaintPanel(const Garage& garage, Paint& paint) {
    paint.appearanceManager = garage.appearance;
    paint.labelAboutMoney = garage.notEnoughMoney;
    // The arrows step through the parts by -1 and 1, and the controller writes the current one
    // into the heading between them. The buy button has no text key: one piece goes into both
    // `buyBtn` and `buyBtnText`, so the controller can fill in its text.
    return Panel(Row(PreviousButton().Named("PreviousPart").OnClick([&paint] { paint.ChangeState(-1); }),
                     Heading().Centered().Grow().Into(paint.stateLabel),
                     NextButton().Named("NextPart").OnClick([&paint] { paint.ChangeState(1); })),
                 ColorBox(kShadesHeight).Into(paint.picker),
                 Row(Times(kPaletteSize, Swatch)).Gap(kTightGap + 2).Into(paint.holderForSavedColors),
                 PaintTypes(paint).Into(paint.materialTypePanel),
                 Adjuster("garage.rim_gloss", SliderBar().Into(paint.ruffnessSlider)).Into(paint.ruffnessPanel),
                 Spacer(),
                 Row(IconButton("undo").Named("ResetColor").OnClick(paint, &Paint::ResetColor),
                     QuietButton("", "cart")
                         .Named("BuyPaint")
                         .Grow()
                         .Tint(kBackdrop)
                         .Outline(kAccent, 2)
                         .Into(paint.buyBtn)
                         .Into(paint.buyBtnText))
                     .Gap(kSmallGap))
        .Named("PaintPanel")
        .Gap(kSmallGap)
        .Width(kSidePanelWidth)
        .AlignY(Align::Start)
        .Into(paint.canvasGroup);
}

Piece WheelsPanel(const Garage& garage, WheelsCustomizer& wheels) {
    // Each call adds another of these to the shared controllers, so build this panel once per
    // garage.
    auto& size = garage.controllers->Add<WheelSizeCostumize>();
    // Both controllers must work on the same appearance manager, as they change the same car.
    wheels.appearanceManager = size.appearanceManager = garage.appearance;
    wheels.wheelSizeCostumize = size;
    const auto camber = [] { return SliderBar(-kMostCamber, kMostCamber); };
    // Negative values raise the car and positive ones lower it. The range of -0.1 to 0.07 is
    // uneven, so zero lies about 59% of the way along the slider, not in its middle.
    const auto lowering = [] { return SliderBar(-kMostRaising, kMostLowering); };
    // Camber and lowering get explicit ranges, while the three size sliders are built with the
    // default range of 0 to 1.
    return Column(Section("garage.stance",
                          IconButton("undo").Named("ResetStance").OnClick(wheels, &WheelsCustomizer::Reset),
                          {Adjuster("garage.front_camber", camber().Into(wheels.sliderFrontCamber)),
                           Adjuster("garage.rear_camber", camber().Into(wheels.sliderRearCamber)),
                           Adjuster("garage.front_lowering", lowering().Into(wheels.sliderFrontSuspensions)),
                           Adjuster("garage.rear_lowering", lowering().Into(wheels.sliderRearSuspensions))}),
                  Section("garage.Wheels",
                          IconButton("undo").Named("ResetWheels").OnClick(size, &WheelSizeCostumize::Reset),
                          {Adjuster("garage.rim_size", SliderBar().Into(size.diskDiameterSlider)),
                           Adjuster("garage.wheel_size", SliderBar().Into(size.wheelSizeSlider)),
                           Adjuster("garage.wheel_width", SliderBar().Into(size.wheelWidthSlider))}))
        .Named("WheelsPanel")
        .Width(kSidePanelWidth)
        .Into(wheels.canvasGroup);
}

}  // namespace oncoming
