/*
 * Plays the real game with random taps, drags, keys and text, and audits its money after each
 * action. The save file is read before the action and again after the step that commits it; the
 * two readings must differ in money by exactly what other saved entries, such as purchases, races
 * or levels, account for. Each outing starts from the menu and must find its way back there,
 * because the next one taps its entrance from that place. A second suite feeds the same audit with
 * hand-made cases, some of which it has to refuse.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "content/data/game_data.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer.h"
#include "game/core/cars/vehicle_art_data.h"
#include "game/core/economy/achievmnts_manager.h"
#include "game/core/economy/money_manager.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/garage/appearance/paint_panel_controller.h"
#include "game/soak/soak_setting.h"
#include "game/support/game_test.h"
#include "game/ui/shell/add_money_panel.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

constexpr int kActionsAnOuting = 120;
/// Connected, the game keeps to real time, so such an outing is cut short.
constexpr int kActionsWhileConnected = 20;
/// What the last commit wrote, as the save file holds it.
struct CommittedSave {
    // Copies the whole table into `texts`, so the file is open during construction alone and a
    // later commit does not alter this reading. Opening read-only creates nothing: without a save
    // file the constructor throws.
    explicit CommittedSave(const std::filesystem::path& folder) {
        SQLite::Database file((folder / "save.db").string(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(file, "SELECT key, value FROM entries");
        while (rows.executeStep()) texts[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    }

    template <class T>
    [[nodiscard]] T Or(const std::string& key, T fallback) const {
        // The fallback stands for an absent key alone; a text that is there gets parsed, whatever
        // it holds.
        const auto text = texts.find(key);
        return text == texts.end() ? fallback : FromJson<T>(ParseJson(text->second));
    }

    std::map<std::string, std::string> texts;
};

/// What the game charges for what `after` holds beyond `before`: a car, its levels beyond stock, its kit pieces.
MoneyDataStruct PriceOf(const OrderedMap<VehicleName, PlayerVehicleInfo>& before,
                        const OrderedMap<VehicleName, PlayerVehicleInfo>& after) {
    // The price comes from the game's own tables. A car that `before` has and `after` lacks adds
    // nothing, so there is no refund.
    const GameData& data = GameData::Get();
    MoneyDataStruct price{0, 0};
    for (const auto& [car, record] : after) {
        const PlayerVehicleInfo* old = before.Find(car);
        if (!old) {
            const auto [type, amount] = data.prices.GetVehiclePriceData(car);
            (type == VehiclePrices::PriceType::Gold ? price.gold : price.dollars) += amount;
            // A new car counts with its own price alone. Whatever upgrades or pieces its record
            // already lists are not charged on top.
            continue;
        }
        for (const auto& [division, part, index, established] : record.boughtUpgrades) {
            // Ownership is what costs: a part that was owned before and is now merely fitted or
            // taken off adds nothing.
            if (old->FindVehicleUpgradeInfo(division, part, index)) continue;
            price.dollars += data.upgrades.Data.at(car).items.at(division).parts.at(part).levels.at(index).price;
        }
        for (const auto& [slot, pieces] : record.boughtDetails) {
            for (const VehicleDetailInfo& piece : pieces) {
                if (old->FindDetailInfo(slot, piece.detailIndex)) continue;
                // Kit prices are set by SetPrice on an art record, so a blank one is made just
                // long enough to hold the piece: for detailIndex 1 the kit gets two entries and
                // the last is read. The index must not be negative, as back() needs an entry.
                VehicleArtData art;
                art.models[slot].kit.resize(static_cast<std::size_t>(piece.detailIndex) + 1);
                art.SetPrice();
                price.dollars += art.models[slot].kit.back().price;
            }
        }
    }
    return price;
}

/// What a finished race can have paid: its points and the bonus of any result, for the enemy beaten before or
/// not, at the level before or after the race's experience.
std::vector<MoneyDataStruct> RacePayouts(std::int64_t score, int levelBefore, int levelAfter) {
    // Without a location or a current enemy the bonus is asked for with a null rival.
    const Ref<LocationData> location = GameManager::currentLocationData;
    const EnemyData* enemy = location ? location->GetCurrentEnemy() : nullptr;
    std::vector<MoneyDataStruct> payouts;
    // Neither the result nor the enemy's earlier state is in Books, so each result is tried with
    // both states and both levels, four payouts apiece. Equal ones may repeat, since the caller
    // looks for one match.
    for (const MatchResult result : EnumValues<MatchResult>()) {
        for (const bool defeated : {false, true}) {
            for (const int level : {levelBefore, levelAfter}) {
                std::optional<EnemyData> rival = enemy ? std::optional(*enemy) : std::nullopt;
                // Set on a copy, so that trying both states leaves the game's own enemy as it is.
                if (rival) rival->defeated = defeated;
                MoneyDataStruct payout = RaceBonus(result, score, rival ? &*rival : nullptr, level);
                // A negative score takes no dollars away; the points part is then 0.
                payout.dollars += std::max<std::int64_t>(score / MoneyManager::coefficientScoreToDollars, 0);
                payouts.push_back(payout);
            }
        }
    }
    return payouts;
}

/// The money as saved, and everything in the save that can explain a change of it.
struct Books {
    // Reads the file once and takes each field from that reading, so the money and its reasons
    // belong to the same commit.
    explicit Books(const std::filesystem::path& folder) : Books(CommittedSave(folder)) {}
    explicit Books(const CommittedSave& save)
        : dollars(save.Or<std::int64_t>("playerDollars", 0)),
          gold(save.Or<std::int64_t>("playerGold", 0)),
          purchases(save.Or("vehiclesInfoV2", OrderedMap<VehicleName, PlayerVehicleInfo>{})),
          races(save.Or("playerCountOfRaces", 0)),
          level(PlayerLevelManager::instance->DetermineLevelByExperience(save.Or("playerExperience", 0), false, 999)),
          racePoints(save.Or<std::int64_t>("playerRaceScore_result", 0)) {
        // Achievements are counted by their keys, whatever value they hold. Car states stay as
        // text and are parsed only when two of them differ.
        for (const auto& [key, text] : save.texts) {
            if (key.starts_with("playerAchievement_")) ++achievements;
            if (key.starts_with("DataPool")) cars[key] = text;
        }
    }

    std::int64_t dollars;
    std::int64_t gold;
    OrderedMap<VehicleName, PlayerVehicleInfo> purchases;
    int races;
    int level;
    // Serves as a difference: the points of a race are the later value minus the earlier one.
    std::int64_t racePoints;
    int achievements = 0;
    /// Each car's state as saved.
    std::map<std::string, std::string> cars;

    /// A car's body and rim colours as saved.
    using Paint = std::pair<Color, Color>;

    /// The colours of the car whose body or rims have another colour, if one has.
    [[nodiscard]] std::optional<Paint> Repainted(const Books& after) const {
        const auto paint = [](const std::string& text) {
            const Json car = ParseJson(text);
            return Paint(FromJson<Color>(car.value("currentColor", Json())),
                         FromJson<Color>(car.value("currentWheelsColor", Json())));
        };
        for (const auto& [key, text] : after.cars) {
            const auto before = cars.find(key);
            // A car that was not saved before is passed over, and so is one whose text changed for
            // another reason than colour, such as a fitted part. Comparing the texts first spares
            // the parsing of unchanged cars.
            if (before != cars.end() && before->second != text && paint(before->second) != paint(text))
                return paint(text);
        }
        return std::nullopt;
    }

    /// Every change of money must be what the save says was bought or won, at the tables' prices.
    [[nodiscard]] testing::AssertionResult Explains(const Books& after) const {
        // Gathers the changes that would be right and looks for the actual one among them. The
        // branches exclude one another in this order: once the purchases differ, a repaint or a
        // level gained in the same step is not considered, and the change must equal the purchase
        // price alone.
        const MoneyDataStruct change{after.dollars - dollars, after.gold - gold};
        std::vector<MoneyDataStruct> explanations;
        if (after.purchases != purchases) {
            const MoneyDataStruct price = PriceOf(purchases, after.purchases);
            explanations.push_back({-price.dollars, -price.gold});
        } else if (const std::optional<Paint> repainted = Repainted(after)) {
            // With no paint panel in the scene the list stays empty, and a repaint then counts as
            // unexplained even if no money moved.
            if (const auto* paint = Scene::Find<PaintPanelController>(Inactive::Include)) {
                explanations.push_back({-paint->priceForPaint, 0});
                // Going back to the colours that the panel opened with is free.
                const Paint opening(paint->ColorOnOpening(PaintState::Body), paint->ColorOnOpening(PaintState::Rims));
                // This is added beside the paid price, so going back to the opening colours may
                // cost the price or nothing.
                if (*repainted == opening) explanations.push_back({0, 0});
            }
        } else if (after.races != races || after.level != level || after.achievements != achievements) {
            MoneyDataStruct earned{0, 0};
            if (after.level > level) {  // Only the level reached pays, however many were passed.
                earned.dollars += PlayerLevelManager::LevelInfo(after.level).dollars;
                earned.gold += PlayerLevelManager::LevelInfo(after.level).gold;
            }
            if (const auto* watcher = Scene::Find<AchievmntsManager>(Inactive::Include)) {
                // Each new achievement pays the same gold: two at once pay twice the standard
                // reward.
                earned.gold += (after.achievements - achievements) * watcher->standardGoldReward;
            }
            // Level and achievement rewards stand alone when no race was counted; with one race
            // they are added to each possible payout. A count that moved in any other way leaves
            // no explanation and fails.
            if (after.races == races) explanations.push_back(earned);
            for (const MoneyDataStruct payout : after.races == races + 1
                                                    ? RacePayouts(after.racePoints - racePoints, level, after.level)
                                                    : std::vector<MoneyDataStruct>{}) {
                explanations.push_back({earned.dollars + payout.dollars, earned.gold + payout.gold});
            }
        } else {
            // Nothing relevant changed in the save, so the money must be the same, or have moved
            // by precisely one offer's exchange. Two exchanges between the readings would not
            // match.
            explanations.push_back({0, 0});
            for (const AddMoneyPanel* offer : Scene::FindAll<AddMoneyPanel>(Inactive::Include)) {
                explanations.push_back({offer->money, -offer->goldCost});
            }
        }
        // Dollars and gold must both fit the same explanation; a match in one of them is not
        // enough.
        const auto same = [&](const MoneyDataStruct& money) {
            return money.dollars == change.dollars && money.gold == change.gold;
        };
        if (std::ranges::any_of(explanations, same)) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the saved dollars went from " << dollars << " to " << after.dollars << " and gold from " << gold
               << " to " << after.gold << ", which nothing in the save explains";
    }
};

class RandomInput : public GameTest, public testing::WithParamInterface<int> {
protected:
    static bool IsReachable(const char* name) {
        return Inspection::FindTarget(name).reach == Inspection::Reach::Reachable;
    }

    Vec2 Anywhere() { return Vec2(random.Value(), random.Value()) * Vec2(Screen::size); }

    /// Leaving is the rarer choice, so that deep screens are reached.
    Vec2 OnSomeControl() {
        // Positions are read below, so the layout has to be brought up to date first.
        Canvas::LayOutAll();
        std::vector<Vec2> places;
        for (const Control* control : Scene::FindAll<Control>()) {
            const Object& object = control->GetObject();
            const Object* hit = Pointer::HitAt(object.Position());
            const bool leaves = object.name == "shell.back";
            // A control counts if what lies at its position belongs to it, which leaves out those
            // under a panel. The back button enters the list with a chance of 0.4: beside four
            // other controls it is picked in 0.4 / 5 = 8% of the calls.
            if (hit && hit->IsInside(object) && (!leaves || random.Chance(0.4f)))
                places.emplace_back(object.Position());
        }
        return places.empty() ? Anywhere() : random.Pick(places);
    }

    void Act() {
        ScriptedGame& game = playtest->GetGame();
        // One draw decides the action: 60% tap a control and 10% a random place, 8% drag from a
        // control and 7% from a random place, 10% switch a key, and 5% send text and turn the
        // wheel.
        const float choice = random.Value();
        if (choice < 0.7f) {
            const Vec2 place = choice < 0.6f ? OnSomeControl() : Anywhere();
            if (Object* hit = Pointer::HitAt(place)) {
                Log::Debug("Tapping {}", hit->Path());
            }
            game.Tap(place);
        } else if (choice < 0.85f) {
            game.Drag(choice < 0.78f ? OnSomeControl() : Anywhere(), Anywhere());
        } else if (choice < 0.95f) {
            const Key key = random.Pick(kKeys);
            // A key goes down at one pick and up at a later one, so it may stay held through the
            // actions between.
            Input::KeyHeld(key) ? InputFeed::KeyUp(key) : InputFeed::KeyDown(key);
        } else {
            InputFeed::Text(random.Pick(kTexts));
            InputFeed::Wheel(random.Range(-3.0f, 3.0f));
        }
        // Often the next touch comes while a panel is still fading.
        if (random.Chance(0.6f)) Wait(random.Range(0.0f, 0.5f));
    }

    testing::AssertionResult FindsTheWayHome() {
        // Act may have left keys held, and they would go on acting during the way home.
        for (const Key key : kKeys) InputFeed::KeyUp(key);
        // Sixty tries with 0.4 s between them give closing panels and loading scenes 24 s to
        // settle.
        for (int attempt = 0; attempt < 60; ++attempt, Wait(0.4f)) {
            if (InMenuScene() && IsReachable("menu.race") && MainBackBTNController::Depth() == 0)
                return testing::AssertionSuccess();
            // The order is the priority: rewards and dialogs go before the shell's own ways back.
            // One exit is tapped per try, then the screen is looked at afresh, because a tap may
            // change what can be reached.
            for (const char* exit : {"level.collect", "ok", "close", "CloseAccount", "finish.continue",
                                     "shell.main_menu", "shell.back", "Settings"}) {
                if (!IsReachable(exit)) continue;
                playtest->GetGame().Tap(Inspection::FindTarget(exit).position);
                break;
            }
        }
        // Run for what it adds to `output`, which the message below prints; its own result does
        // not matter here.
        static_cast<void>(Play("texts"));
        return testing::AssertionFailure() << "no way out of " << Scene::ActiveName() << ":\n" << output.str();
    }

    static constexpr auto kKeys = EnumValues<Key>();
    // Beyond plain ASCII there are Cyrillic, markup with a format placeholder, a four-byte
    // character followed by 0xFF, which is not valid UTF-8, and a piece of SQL.
    static constexpr std::array kTexts{"a@b.c", "Привет", "<color=red>{0}", "🚗\xFF", "'; DROP TABLE entries;--"};

    // The test parameter is added to the set seed, so 0 plays seeds 1 and 2, and 1 plays 2 and 3.
    // Steps of two avoid playing one twice.
    RandomSource random{static_cast<std::uint64_t>(SoakSetting("ONCOMING_SOAK_SEED", 0) + GetParam())};
};

TEST_P(RandomInput, BreaksNothingAndLeadsToNoDeadEnd) {
    // Outings take these in turn, and the default five use each once. The empty one stays in the
    // menu.
    const std::vector<std::vector<std::string>> entrances{{},
                                                          {"menu.garage"},
                                                          {"menu.garage", "garage.appearance"},
                                                          {"menu.garage", "garage.appearance", "LiveryPage"},
                                                          {"menu.race", "mode.campaign"}};
    Given("playerDollars", 400'000);
    Given("playerGold", 100);
    StartGame();
    for (int outing = 0, outings = SoakSetting("ONCOMING_SOAK_OUTINGS", 5); outing < outings; ++outing) {
        // A fatal failure inside Tap returns from Tap alone; the macro carries it on to this test.
        ASSERT_NO_FATAL_FAILURE(Tap(entrances[outing % entrances.size()]));
        for (int action = 0, connected = 0; action < kActionsAnOuting && connected < kActionsWhileConnected; ++action) {
            // Read before Act, since Act may wait and so let game time pass before the step below.
            const Books before(folder.Path());
            Act();
            playtest->GetGame().Step();  // Which commits what the step has changed.
            const Books after(folder.Path());
            ASSERT_TRUE(before.Explains(after));
            // The audit sees the file alone; this catches dollars that changed in memory without
            // being committed.
            ASSERT_EQ(after.dollars, DataBase::moneyData.dollars.Value());
            // Adds one for an action after which the game is held to real time, so the limit
            // counts actions and not seconds.
            connected += RealTimeHold::Any();
        }
        ASSERT_TRUE(FindsTheWayHome());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Values(1, 2));

using MoneyBooks = GameTest;

TEST_F(MoneyBooks, ExplainOnlyWhatTheSaveSaysWasBoughtOrWonAtItsPrice) {
    Given("playerDollars", 400'000);
    Given("playerGold", 100);
    StartGame();
    PlayerMainData& profile = DataBase::playerMainData;
    MoneyData& money = DataBase::moneyData;
    const GameData& data = GameData::Get();
    VehicleName car{};
    int price = INT32_MAX;
    for (const VehicleName each : EnumValues<VehicleName>()) {
        const auto [type, amount] = data.prices.GetVehiclePriceData(each);
        if (!profile.Owns(each) && type == VehiclePrices::PriceType::Dollar && amount > 0 && amount < price) {
            std::tie(car, price) = std::pair(each, amount);
        }
    }
    // Two of the cases below pay this price, and 400'000 covers both if it is under half of that.
    // It also fails if no car was found, as the price is then still INT32_MAX.
    ASSERT_LT(price, 200'000) << "the cheapest car";
    ASSERT_NO_FATAL_FAILURE(Tap({"menu.garage", "garage.appearance", "PaintPage"}));
    const PaintPanelController& panel = *Scene::Find<PaintPanelController>();
    // Saves a colour without charging for it, so that payment and paint can be tested apart.
    const auto repaint = [&panel](Color color) {
        panel.appearanceManager->Record().currentColor = color;
        panel.appearanceManager->SaveRecord();
    };

    // The cases run in this order on one game and one save; each is judged against a reading taken
    // just before it, so what earlier cases left behind does not count.
    const struct {
        const char* what;
        std::function<void()> act;
        bool explained;
    } cases[] = {
        {"a payment whose car is only in memory",
         [&] {
             money.AddMoneyWithCheck(-price, 0);
             // Changes the list in memory alone, so the saved purchases stay the same and the
             // payment has no reason.
             profile.vehiclesInfo.Contents()[car].vehicleName = car;
         },
         false},
        {"a car with its payment",
         [&] {
             money.AddMoneyWithCheck(-price, 0);
             profile.AddBoughtCar(car, data.vehicles.Data.at(car));
         },
         true},
        {"a charge for paint that changed nothing", [&] { money.AddMoneyWithCheck(-500, 0); }, false},
        {"a colour paid for",
         [&] {
             money.AddMoneyWithCheck(-panel.priceForPaint, 0);
             repaint(Color::Hex(0x123456));
         },
         true},
        {"a colour given for nothing", [&] { repaint(Color::Hex(0x00FF00)); }, false},
        {"the colours that the panel opened with given back", [&] { repaint(panel.ColorOnOpening(PaintState::Body)); },
         true},
        {"gold exchanged at an offer", [&] { money.AddMoneyValues(2'500, -1); }, true},
        {"gold exchanged at another rate", [&] { money.AddMoneyValues(5'000, -1); }, false},
        {"a level reached, with its reward", [] { DataBase::playerLevelData.AddExperience(110, true); }, true},
        {"a race paid as it scored",
         [] {
             // The points must be saved too: the audit takes the score from the saved total, here
             // 100 more than before, and not from FinishRace.
             DataBase::statsData.SaveGamescore({{TypeOfScore::result, 100}});
             MoneyManager::FinishRace(MatchResult::none, 100);
         },
         true},
        {"a race paid more than it can pay",
         [&] {
             DataBase::statsData.SaveGamescore({{TypeOfScore::result, 100}});
             money.AddMoneyValues(50'000, 0);
         },
         false},
    };
    for (const auto& [what, act, explained] : cases) {
        const Books before(folder.Path());
        act();
        // The step commits what the case did; without it the second reading would equal the first.
        playtest->GetGame().Step();
        const testing::AssertionResult explains = before.Explains(Books(folder.Path()));
        EXPECT_EQ(static_cast<bool>(explains), explained) << what << ": " << explains.message();
    }
}

}  // namespace
}  // namespace oncoming
