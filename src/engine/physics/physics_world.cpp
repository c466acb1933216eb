/*
 * Carries the simulation through a fixed step: objects and bodies are read in, the step is run in
 * one or more slices, and the results are stored before listeners hear of contacts. The proxies
 * register in lists that the simulation holds, and each phase finishes its whole list before the
 * next begins.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/failure.h"
#include "engine/base/time.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/contact_reporter.h"
#include "engine/physics/simulation/simulation.h"

namespace oncoming {
namespace {

/// A step is cut into slices so that no body moves further than this in one: metres. That is what stops tunnelling.
constexpr float kLongestMove = 0.45f;
// This cap wins over the limit above: a body that covers 3.6 m in a step moves 0.6 m a slice.
constexpr int kMostSlices = 6;

// At 1 m a step, 1 / 0.45 truncates to 2, which makes 3 slices. With nothing moving it is still 1.
int SlicesFor(const std::vector<BodyProxy*>& bodies) {
    float fastest = 0;
    for (const BodyProxy* body : bodies) fastest = std::max(fastest, body->SimulatedSpeed());
    return std::min(Truncate(fastest * Time::kFixedStep / kLongestMove), kMostSlices - 1) + 1;
}

}  // namespace

struct PhysicsWorld::State {
    Simulation simulation;
    ContactReporter contacts;
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::BeginStep() {
    for (BodyProxy* body : state_->simulation.bodies) body->BeginStep();
}

void PhysicsWorld::Step() {
    Simulation& simulation = state_->simulation;
    for (ColliderProxy* collider : simulation.colliders) collider->FollowObject();
    for (BodyProxy* body : simulation.bodies) body->Load();

    const int slices = SlicesFor(simulation.bodies);
    for (int slice = 0; slice < slices; ++slice) {
        // The library clears forces after each call, so every slice applies them again. With 0
        // substeps it advances by exactly the time given.
        for (BodyProxy* body : simulation.bodies) body->ApplyForces();
        simulation.world.stepSimulation(Time::kFixedStep / static_cast<float>(slices), 0);
        // Gathered in each slice, or a touch that ends before the last one would go unnoticed.
        state_->contacts.GatherCollisions(simulation);
    }

    for (BodyProxy* body : simulation.bodies) Guarded("a physics step", [body] { body->Store(); });
    state_->contacts.Report(simulation);
}

void PhysicsWorld::Interpolate() {
    for (BodyProxy* body : state_->simulation.bodies) body->Interpolate(Time::StepShare());
}

}  // namespace oncoming
