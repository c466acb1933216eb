// Free drive's drift score: counted and shown beside the car, and repeated on the screen.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/label.h"
#include "game/core/reactive_field.h"
#include "game/race/drift/drift_counter.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

/// On a child of the car. It switches itself off outside free drive, and counts only while the camera moves.
class InGameScoreCanvas : public Component {
public:
    static inline PerRun<ReactiveField<int>> scoreOfMainPlayer;

    /// At the left and the right of the car; the one nearer to the camera is shown.
    std::array<Ref<Object>, 2> part;
    std::array<Ref<Label>, 2> textScore;
    /// The labels lie flat, a metre lower.
    bool textOnGround = false;

private:
    void Awake() override { scoreOfMainPlayer.SetValue(0); }
    void Start() override;
    void FixedUpdate() override;
    void Show(Vec3 camera);

    Ref<CarController> car_;
    DriftCounter counter_;
    Vec3 prevPosOfMainCamera_;
};

class DriftScore : public Component {
public:
    Ref<Label> textName, textScore;

private:
    void Awake() override { InGameScoreCanvas::scoreOfMainPlayer.OnValueChange(this, &DriftScore::UpdateText); }
    void Start() override { UpdateText(0); }
    void UpdateText(int score);
};

}  // namespace oncoming
