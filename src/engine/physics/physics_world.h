// The simulation as the game loop sees it.
#pragma once

#include <memory>

namespace oncoming {

/// There is one at a time, and it must outlive every collider and body.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Before the fixed updates: puts each body's object at its exact pose.
    void BeginStep();
    /// After the fixed updates: moves the bodies, then tells the listeners what has touched.
    void Step();
    /// After a frame's last step: puts each body's object between its last two poses.
    void Interpolate();

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace oncoming
