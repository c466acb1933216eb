// Small aids for laying out and trying a scene.
#pragma once

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/line_renderer.h"

namespace oncoming {

/// Gives the line on its object these widths, in metres.
class LineRenderExtension : public Component {
public:
    float startWidth = 20;
    float endWidth = 20;

private:
    void Start() override {
        auto& line = GetObject().Require<LineRenderer>();
        line.width = startWidth;
        line.endWidth = endWidth;
    }
};

/// Marks a place in a scene, and does nothing.
class EmptyPoint : public Component {};

/// Logs the name of whatever enters its trigger.
class TriggerOnPlayerCar : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { Log::Info("{}", other.GetObject().name); }
};

}  // namespace oncoming
