/*
 * Builds the stats panel and the performance screen, where a division button leads to the levels
 * of its parts. Bars are scaled by the best figures in the car table, and the number of levels
 * also comes from there, so the table must be filled before any of this is built. Most of the
 * wiring happens in callbacks that run when a piece becomes an object. There the screen's manager
 * gets its icons, its containers and `BuildLevelButton`, with which it can make level buttons
 * itself.
 */
#include "content/screens/garage/performance_screen.h"

#include "content/data/car_table.h"
#include "game/garage/performance/costumize_performance_ui_manager.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kStatsWidth = 312;
constexpr float kBarHeight = 6;
constexpr float kStarSize = 18;
constexpr float kLevelsWidth = 900;
constexpr float kBuyWidth = 104;
constexpr float kDivisionIcon = 56;
constexpr Vec2 kAboveLevels{0, 0.16f};

// Levels count from 0, so the highest is `LevelCount() - 1`. The table needs at least one level.
int LevelCount() { return static_cast<int>(CarTable::Get().levels.size()); }

/// Of any car, with every upgrade.
float Highest(float VehicleDataItem::* figure) {
    // Worked out on the first call and kept for the rest of the run, because it computes the
    // performance of every car in the table. Later changes to the table have no effect on it.
    static const std::vector<VehicleDataItem> tuned = [] {
        std::vector<VehicleDataItem> all;
        for (const auto& [car, row] : CarTable::Get().cars)
            all.push_back(CarTable::Get().Car(car, row.look, LevelCount() - 1).GetVehiclePerformance());
        return all;
    }();
    // The member pointer serves twice: to compare the cars, and to read the figure from the
    // winner. Cars with speeds of 210, 260 and 240 give 260. The table must hold at least one car,
    // as the maximum of an empty range is undefined.
    return std::ranges::max(tuned, {}, figure).*figure;
}

// `gain` colours a rise and `loss` a fall. A stat where less is better passes them the other way
// round.
Piece Stat(const std::string& name, float VehicleDataItem::* figure, const char* unit, Color gain = kGood,
           Color loss = kDanger) {
    // Captured by value, since `name` may be gone by the time the piece is built. `unit` is copied
    // as a bare pointer, so pass a string literal.
    return Column().Gap(kTightGap).With<ChangeSliderItem>([=](ChangeSliderItem& item) {
        item.valueEndingWord = unit;
        item.biggerColor = gain;
        item.lessColor = loss;
        // The maximum does not depend on the car on show, so all cars share one scale.
        item.maximum = Highest(figure);
        Row(Caption("stat." + name).Grow(), Heading().FontSize(kBodySize).Into(item.showChangeText),
            Heading().FontSize(kBodySize).Into(item.valueText))
            .Gap(kSmallGap)
            .AddTo(item.GetObject());
        // The image of the change floats within the bar and starts out clear, so nothing of it
        // shows until a colour is set.
        ProgressBar()
            .Height(kBarHeight)
            .Into(item.slider)
            .Holding({Block(kClear).Floating().Into(item.showChangeImage)})
            .AddTo(item.GetObject());
    });
}

// Fills an object that the caller has made instead of returning a piece, which is the form that
// `partBtnGO` takes. The item is added first, so that the pieces have fields to go into.
void BuildLevelButton(Object& object) {
    auto& item = object.Add<PartBtnItem>();
    // One star fewer than there are levels, as level 0 has none: four levels would give three
    // stars.
    const Piece stars =
        Row(Times(LevelCount() - 1, [&](int) { return Icon("star", kStarSize).Tint(kGold).Into(item.starts); })).Gap(0);
    // The tick, the lock and the buy button share one row and none starts hidden here;
    // `PartBtnItem` holds all three. The fixed row height keeps the card's size the same whichever
    // of them show.
    OptionCard(Column(Row(Illustration().Size(kIconSize).Tint(kAccent).Into(item.myIm),
                          Heading().FontSize(kBodySize).Grow().Into(item.myText))
                          .Gap(kSmallGap),
                      Row(stars, Spacer(), Heading().FontSize(kBodySize).Tint(kDollars).Into(item.priceText),
                          Icon("check-circle").Tint(kGood).Into(item.establishedGo), Icon("lock").Into(item.lockGo),
                          QuietButton("")
                              .Named("BuyPart")
                              .Width(kBuyWidth)
                              .Pad({kTightGap, 0})
                              .Tint(kBackdrop)
                              .Outline(kAccent, 2)
                              .Into(item.buyBtn)
                              .Into(item.buyBtnText))
                          .Gap(kTightGap)
                          .Height(kTarget)))
        .Gap(kTightGap)
        .Pad({kGap, kSmallGap, kSmallGap, kSmallGap})
        .Into(item.myBtn)
        .Fill(object);
}

Piece DivisionButton(CostumizePerformanceUIManager& screen, VehicleDivision division, const char* icon) {
    // `screen` is captured by reference because the button must point back to that very component,
    // while `division` is copied.
    return Clickable(Panel(Icon(icon, kDivisionIcon).Tint(kAccent), Heading("division." + NameOf(division)).Centered()))
        .With<DevisionBtnItem>([=, &screen](DevisionBtnItem& item) {
            item.myBtn = item.GetObject().Require<Button>();
            item.myDivision = division;
            item.costumizePerformanceUIManager = screen;
        });
}

VehicleUIDataBase PartIcons() {
    using enum VehicleParts;
    // The first letter of `Сlutch` and `Сalipers` is a Cyrillic one. Names typed with a Latin C do
    // not match them.
    const OrderedMap<VehicleParts, const char*> icons{
        {Engine, "engine"},        {Turbocharging, "fan"}, {AirFilter, "weather-windy"},
        {Transmission, "sitemap"}, {Сlutch, "settings"},   {Damper, "swap-vertical"},
        {Spring, "vibrate"},       {BrakeDiscs, "album"},  {Сalipers, "magnet"}};
    VehicleUIDataBase data;
    for (const auto& [part, icon] : icons) data.partImages[part] = IconSprite(icon);
    return data;
}

}  // namespace

Piece StatsPanel(ChangerPanelUI& stats) {
    using Item = VehicleDataItem;
    // Weight swaps the two colours, so that a heavier car shows as a loss. The note about levels
    // starts hidden, and is shown through `myGo`.
    return Panel(Heading().Tint(kAccent).Into(stats.ratingText),
                 Stat("horsepower", &Item::horsepower, "unit.hp").Into(stats.horsepower),
                 Stat("speed", &Item::speed, "unit.kmh").Into(stats.speed),
                 Stat("torque", &Item::torque, "unit.nm").Into(stats.torque),
                 Stat("rpm", &Item::rpm, "unit.rpm").Into(stats.rpm),
                 Stat("brake", &Item::brake, "unit.nm").Into(stats.brake),
                 Stat("strength", &Item::strength, "unit.none").Into(stats.strength),
                 Stat("weight", &Item::weight, "unit.kg", kDanger, kGood).Into(stats.weight),
                 Caption("garage.levels_note").Into(stats.myGo).Hidden())
        .Width(kStatsWidth);
}

Piece PerformanceScreen(const Garage& garage) {
    // `garage` is copied into the callback, which may run after the caller's reference has ended.
    return Page("Performance").With<CostumizePerformanceUIManager>([garage](CostumizePerformanceUIManager& screen) {
        screen.performanceManager = garage.controllers->Add<CostumizePerformanceManager>();
        screen.labelAboutMoney = garage.notEnoughMoney;
        screen.partBtnGO = BuildLevelButton;
        screen.uIDataBase = PartIcons();

        using enum VehicleDivision;
        Title("garage.performance").Shadowed().At(Corner::TopLeft).AddTo(screen.GetObject());
        // `Engine` and `Transmission` are divisions here but parts in `PartIcons`, as each
        // function has its own `using enum`.
        Grid(4, DivisionButton(screen, Engine, "engine"), DivisionButton(screen, Transmission, "sitemap"),
             DivisionButton(screen, Suspension, "swap-vertical"), DivisionButton(screen, Brakes, "album"))
            .Width(kLevelsWidth)
            .At(Corner::BottomLeft)
            .Into(screen.divisionPanelCG)
            .AddTo(screen.GetObject());
        // As many columns as levels, so one button per level fits on a single row. The grid starts
        // empty and hidden, and the screen reaches it both as the parent for new buttons and as a
        // panel to show.
        Nudging(Grid(LevelCount()), garage, kAboveLevels)
            .Gap(kSmallGap)
            .Width(kLevelsWidth)
            .At(Corner::BottomLeft)
            .Into(screen.partBtnsParent)
            .Into(screen.partPanelCG)
            .Hidden()
            .AddTo(screen.GetObject());
    });
}

}  // namespace oncoming
