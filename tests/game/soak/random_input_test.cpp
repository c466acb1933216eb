#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/soak/soak_setting.h"
#include "game/support/game_test.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

constexpr int kActionsAnOuting = 120;
/// Connected, the game keeps to real time, so such an outing is cut short.
constexpr int kActionsWhileConnected = 20;
constexpr std::int64_t kPaintPrice = 500;

/// The money, and everything that can explain a change of it.
struct Books {
    std::int64_t dollars = DataBase::moneyData.dollars.Value();
    std::int64_t gold = DataBase::moneyData.gold.Value();
    OrderedMap<VehicleName, PlayerVehicleInfo> purchases = DataBase::playerMainData.vehiclesInfo.Value();
    std::tuple<int, int, int> earnings{DataBase::statsData.countOfRaces.Value(),
                                       DataBase::playerLevelData.level.Value(),
                                       DataBase::achievementsData.countOfReceived.Value()};

    [[nodiscard]] bool Explains(const Books& after) const {
        const std::int64_t spent = dollars - after.dollars;
        const std::int64_t goldSpent = gold - after.gold;
        if (after.earnings != earnings) return spent <= 0 && goldSpent <= 0;
        if (after.purchases != purchases) return spent >= 0 && goldSpent >= 0;
        const bool exchanged = spent < 0 && goldSpent > 0;
        return exchanged || (goldSpent == 0 && (spent == 0 || spent == kPaintPrice));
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
        Canvas::LayOutAll();
        std::vector<Vec2> places;
        for (const Control* control : Scene::FindAll<Control>()) {
            const Object& object = control->GetObject();
            const Object* hit = Pointer::HitAt(object.Position());
            const bool leaves = object.name == "shell.back";
            if (hit && hit->IsInside(object) && (!leaves || random.Chance(0.4f)))
                places.emplace_back(object.Position());
        }
        return places.empty() ? Anywhere() : random.Pick(places);
    }

    void Act() {
        ScriptedGame& game = playtest->GetGame();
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
            Input::KeyHeld(key) ? InputFeed::KeyUp(key) : InputFeed::KeyDown(key);
        } else {
            InputFeed::Text(random.Pick(kTexts));
            InputFeed::Wheel(random.Range(-3.0f, 3.0f));
        }
        // Often the next touch comes while a panel is still fading.
        if (random.Chance(0.6f)) Wait(random.Range(0.0f, 0.5f));
    }

    testing::AssertionResult FindsTheWayHome() {
        for (const Key key : kKeys) InputFeed::KeyUp(key);
        for (int attempt = 0; attempt < 60; ++attempt, Wait(0.4f)) {
            if (InMenuScene() && IsReachable("menu.race") && MainBackBTNController::Depth() == 0)
                return testing::AssertionSuccess();
            for (const char* exit : {"level.collect", "ok", "close", "CloseAccount", "finish.continue",
                                     "shell.main_menu", "shell.back", "Settings"}) {
                if (!IsReachable(exit)) continue;
                playtest->GetGame().Tap(Inspection::FindTarget(exit).position);
                break;
            }
        }
        static_cast<void>(Play("texts"));
        return testing::AssertionFailure() << "no way out of " << Scene::ActiveName() << ":\n" << output.str();
    }

    static constexpr auto kKeys = EnumValues<Key>();
    static constexpr std::array kTexts{"a@b.c", "Привет", "<color=red>{0}", "🚗\xFF", "'; DROP TABLE entries;--"};

    RandomSource random{static_cast<std::uint64_t>(SoakSetting("ONCOMING_SOAK_SEED", 0) + GetParam())};
};

TEST_P(RandomInput, BreaksNothingAndLeadsToNoDeadEnd) {
    const std::vector<std::vector<std::string>> entrances{{},
                                                          {"menu.garage"},
                                                          {"menu.garage", "garage.appearance"},
                                                          {"menu.garage", "garage.appearance", "LiveryPage"},
                                                          {"menu.race", "mode.campaign"}};
    Given("playerDollars", 400'000);
    Given("playerGold", 100);
    StartGame();
    for (int outing = 0, outings = SoakSetting("ONCOMING_SOAK_OUTINGS", 5); outing < outings; ++outing) {
        ASSERT_NO_FATAL_FAILURE(Tap(entrances[outing % entrances.size()]));
        for (int action = 0, connected = 0; action < kActionsAnOuting && connected < kActionsWhileConnected; ++action) {
            const Books before;
            Act();
            ASSERT_TRUE(before.Explains(Books()))
                << "dollars went from " << before.dollars << " to " << Books().dollars;
            ASSERT_EQ(Saves().Load("playerDollars", std::int64_t{}), Books().dollars);
            connected += RealTimeHold::Any();
        }
        ASSERT_TRUE(FindsTheWayHome());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Values(1, 2));

}  // namespace
}  // namespace oncoming
