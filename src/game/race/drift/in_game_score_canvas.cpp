/*
 * Counts the first player's drift in physics steps and draws the running score on whichever of two
 * labels is nearer the camera. The score is also published through scoreOfMainPlayer, which
 * DriftScore listens to for the on-screen copy. A finished drift is compared with the saved
 * record.
 */
#include "game/race/drift/in_game_score_canvas.h"

#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

constexpr float kGrowthPerMetre = 0.01f;
constexpr float kSkyHeight = 500;
/// Metres; a camera that has moved less stands still.
constexpr float kLeastCameraMove = 1e-5f;

void KeepIfBest(int score) {
    // Step gives 0 while a drift runs, so a save happens only when a finished drift beats the
    // record.
    if (score <= DataBase::statsData.maxDriftScore.Value()) return;
    DataBase::statsData.maxDriftScore.SetValue(score);
    DataBase::statsData.SaveMaxDriftScore();
}

}  // namespace

void InGameScoreCanvas::Start() {
    if (GameManager::GameRaceMode != RaceMode::freeDrive) return GetObject().SetActive(false);
    car_ = GetObject().GetInParent<CarController>();
    if (!textOnGround) return;
    for (const Ref<Object>& holder : part) holder->SetLocalPosition(holder->LocalPosition() - kUp);
}

void InGameScoreCanvas::FixedUpdate() {
    const Camera* camera = Camera::Main();
    // Returning here also holds the counter: while the camera stands still, neither the score nor
    // the grace period moves on.
    if (!camera || glm::distance(camera->GetObject().Position(), prevPosOfMainCamera_) < kLeastCameraMove) return;
    prevPosOfMainCamera_ = camera->GetObject().Position();
    const bool belongsTo1stPlayer = car_ == CarController::activePlayerVehicle;
    // Step must run before Score is read, so that the step that ends a drift publishes 0. Sliding
    // for 100 steps scores 50 * 1 + 50 * 2 = 150, and the 10 grace steps add 2 each, making 170.
    KeepIfBest(counter_.Step(belongsTo1stPlayer && car_->DriftingNow()));
    // The field is shared by all cars, so the others must not write their zeros into it.
    if (belongsTo1stPlayer) scoreOfMainPlayer.SetValue(counter_.Score());
    Show(prevPosOfMainCamera_);
}

void InGameScoreCanvas::Show(Vec3 camera) {
    const std::size_t nearer =
        glm::distance(part[0]->Position(), camera) < glm::distance(part[1]->Position(), camera) ? 0 : 1;
    part[1 - nearer]->SetActive(false);
    Object& holder = *part[nearer];
    holder.SetActive(counter_.Score() != 0);
    if (counter_.Score() == 0) return;

    textScore[nearer]->SetText(std::to_string(counter_.Score()));
    // A viewpoint 500 m up tips the label nearly flat; one at the label's own height turns it
    // about the vertical only.
    const Vec3 viewer{camera.x, textOnGround ? kSkyHeight : holder.Position().y, camera.z};
    holder.SetRotation(LookRotation(holder.Position() - viewer));
    // At 50 m the label is drawn 1.5 times as large, which offsets part of its shrinking with
    // distance.
    const float growth = kGrowthPerMetre * glm::distance(camera, GetObject().Position());
    holder.SetLocalScale({1 + growth, 1 + growth, 1});
}

void DriftScore::UpdateText(int score) {
    for (const Ref<Label>& label : {textName, textScore}) label->GetObject().SetActive(score != 0);
    textScore->SetText(std::to_string(score));
}

}  // namespace oncoming
