/*
 * Drives the cars of the table on a flat floor and checks speed, steering, braking, drifting and
 * reversing. AllModels turns each table row into a build function and two sets of limits;
 * StartWith puts a fresh car on the floor with one of them, and Drive or AccelerateTo then sets
 * the autopilot input and lets time run. An input stays in force until the next one replaces it,
 * so the order of the calls is the manoeuvre.
 */
#include "content/cars/car_template.h"
#include "content/data/car_table.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"
#include "vehicle/controls/player_controls.h"

namespace oncoming {
namespace {

struct Model {
    std::string name;
    Template build;
    PerformanceLimits stock;
    PerformanceLimits upgraded;
};

std::vector<Model> AllModels() {
    const CarTable& table = CarTable::Get();
    std::vector<Model> models;
    for (const auto& [name, row] : table.cars) {
        // Level 0 gives the stock limits and the last level the upgraded ones: with five levels,
        // that is 4. The table's brake figure is doubled on the way.
        const auto limitsAt = [&](int level) {
            const VehicleDataItem figures = table.Car(name, row.look, level).GetVehiclePerformance();
            return PerformanceLimits{figures.speed, figures.torque, 2 * figures.brake};
        };
        const RunningGear gear = RunningGearOf(name);
        models.push_back({NameOf(name), [=](Object& car) { AddRunningGear(car, gear); }, limitsAt(0),
                          limitsAt(static_cast<int>(table.levels.size()) - 1)});
    }
    return models;
}

class Driving : public EngineTest {
protected:
    Driving() {
        Scene::Root().AddChild("Ground").Add<MeshCollider>(MakeMesh(MeshBuilder().Floor({}, {16000, 16000}).Take()));
    }

    // The limits replace those the car was built with. Half a second without input follows, so
    // that a test begins with the car settled on the floor.
    void StartWith(const Model& model, const PerformanceLimits& limits) {
        if (car) car->GetObject().Destroy();
        Step();
        car = Build(model.build).Require<CarController>();
        car->limits = limits;
        Drive({}, 0.5f);
    }

    /// Also notes how far the car has slid and leant.
    void Drive(DriverInput input, float seconds) {
        PlayerControls::autopilot = input;
        // Slip and lean are sampled before each step, and only here: what happens during
        // AccelerateTo or a bare WaitUntil isn't noted.
        for (const double end = Time::Now() + seconds; Time::Now() < end; Step()) {
            worstSlip = std::max(worstSlip, std::abs(car->Steering().SlipAngle()));
            worstLean = std::max(worstLean, Angle(car->GetObject().Up(), kUp));
        }
    }

    /// Seconds.
    double AccelerateTo(float speed) {
        const double start = Time::Now();
        PlayerControls::autopilot = DriverInput{.throttle = 1};
        // An ASSERT can't be used in a function that returns a value, so after a timeout the test
        // goes on with about 60 seconds as the result.
        EXPECT_TRUE(WaitUntil([&] { return car->Speed() > speed; }, 60)) << "stuck at " << car->Speed();
        return Time::Now() - start;
    }

    [[nodiscard]] float Heading() const { return car->GetObject().EulerAngles().y; }

    // StartWith replaces the car but leaves the two maxima below alone, so they run through all
    // the models of a test.
    Ref<CarController> car;
    float worstSlip = 0;
    float worstLean = 0;
};

TEST_F(Driving, EveryModelReachesItsLimitChangesLaneThereAndStopsStraight) {
    for (const Model& model : AllModels()) {
        SCOPED_TRACE(model.name);
        StartWith(model, model.upgraded);
        AccelerateTo(model.upgraded.speed * 0.95f);
        // Boost may not carry the car past its limit: with a limit of 200, it is first brought to
        // 190 and must then stay at or below 200.
        Drive({.throttle = 1, .boost = 1}, 3);
        EXPECT_LE(car->Speed(), model.upgraded.speed);

        // Steers out and back again; the car must end up more than 3 to the side, then gets a
        // second to straighten before its heading is noted.
        Drive({.throttle = 1, .steer = 1}, 0.6f);
        Drive({.throttle = 1, .steer = -1}, 0.7f);
        EXPECT_GT(car->GetObject().Position().x, 3);
        Drive({.throttle = 1}, 1);

        const float heading = Heading();
        PlayerControls::autopilot = DriverInput{.brake = 1};
        // Stops short of standstill, since a brake held any longer would set the car reversing, as
        // the last test shows.
        EXPECT_TRUE(WaitUntil([&] { return car->Speed() < 3; }, 10));
        EXPECT_NEAR(DeltaAngle(heading, Heading()), 0, 1);
        EXPECT_LT(worstSlip, 5);
        EXPECT_LT(worstLean, 6);
    }
}

TEST_F(Driving, EveryModelIsFasterWhenUpgraded) {
    for (const Model& model : AllModels()) {
        StartWith(model, model.stock);
        const double stock = AccelerateTo(model.stock.speed * 0.95f);
        StartWith(model, model.upgraded);
        // Both runs aim for the same speed, 95% of the stock limit, so the times compare: if stock
        // takes 10 seconds, upgraded must take under 9.5.
        EXPECT_LT(AccelerateTo(model.stock.speed * 0.95f), stock * 0.95) << model.name;
    }
}

TEST_F(Driving, EveryModelHoldsADriftAndComesOutOfIt) {
    VehicleSettings::preset = BehaviourPreset::Drift;
    for (const Model& model : AllModels()) {
        SCOPED_TRACE(model.name);
        StartWith(model, {model.stock.speed, 2 * model.stock.torque, model.stock.brake});
        AccelerateTo(70);
        Drive({.throttle = 1, .steer = 1}, 1.5f);
        // Here the timeout is the success: the wait ends early only if the car drops out of the
        // drift within ten seconds.
        EXPECT_FALSE(WaitUntil([&] { return !car->DriftingNow(); }, 10));
        Drive({.throttle = 1}, 2);
        EXPECT_FALSE(car->DriftingNow());
        EXPECT_LT(worstSlip, 50);
    }
}

TEST_F(Driving, ACarIsHeldUntilItMayMoveAndReversesOnTheBrake) {
    const Model model = AllModels().front();
    StartWith(model, model.stock);
    VehicleSettings::mayMove = false;
    Drive({.throttle = 1}, 2);
    // The car starts at z = 0 and faces along z, so two seconds of throttle must leave it there,
    // and reversing takes z below zero.
    EXPECT_NEAR(car->GetObject().Position().z, 0, 0.01f);

    VehicleSettings::mayMove = true;
    Drive({.brake = 1}, 2);
    EXPECT_LT(car->GetObject().Position().z, -5);
}

}  // namespace
}  // namespace oncoming
