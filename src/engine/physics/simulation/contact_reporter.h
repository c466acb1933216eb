// Compares what touches now with what touched a step ago, and tells the listeners.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/object.h"

namespace oncoming {

class ContactReporter {
public:
    /// After each slice of a step.
    void GatherCollisions(Simulation& simulation);
    /// After the step.
    void Report(Simulation& simulation);

private:
    /// The vectors are as `first` feels them.
    struct Touch {
        Ref<Object> first;
        Ref<Object> second;
        Vec3 impulse;
        Vec3 point;
        Vec3 normal;

        [[nodiscard]] bool Joins(const Object* a, const Object* b) const {
            return (first == a && second == b) || (first == b && second == a);
        }
    };

    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator==(const Overlap& overlap) const {
            return (trigger == overlap.trigger && other == overlap.other) ||
                   (trigger == overlap.other && other == overlap.trigger);
        }
    };

    [[nodiscard]] static std::vector<Overlap> FindOverlaps(Simulation& simulation);
    void ReportCollisions();
    void ReportOverlaps(std::vector<Overlap> now);

    std::vector<Touch> touches_;
    std::vector<Touch> earlierTouches_;
    std::vector<Overlap> overlaps_;
};

}  // namespace oncoming
