#include "game/race/minimap/opponent_markers.h"

#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/trigger_on_road.h"
#include "game/race/setup/initialize_level.h"

namespace oncoming {
namespace {

/// The badge grows by this share of its size for each metre from the camera, which keeps it readable.
constexpr float kGrowthPerMetre = 0.09f;

Sprite OpponentAvatar(const UIARTBase& art) {
    const int index = GameManager::instance->secondPlayer.playerAvatarIndex;
    return GameManager::GamePlayType == GameType::gameWithBot ? art.EnemyAvatar(index) : art.PlayerAvatar(index);
}

}  // namespace

void InGameAvatarCanvas::Awake() {
    InitializeLevel::eventAllPlayersAreReady.AddListener(this, &InGameAvatarCanvas::Initialize);
    GlobalEventsManager::endPlayerLoadData.AddListener(this, &InGameAvatarCanvas::InitializeAvatar);
}

void InGameAvatarCanvas::Initialize() {
    if (GameManager::GameRaceMode == RaceMode::freeDrive || GetObject().GetInParent<PlayerManager>()->IsLocalPlayer())
        return;
    badge->SetActive(true);
    InitializeAvatar();
}

void InGameAvatarCanvas::InitializeAvatar() {
    if (!borderColors.empty()) borderImage->color = arrowImage->color = Random().Pick(borderColors);
    avatarImage->sprite = OpponentAvatar(*avatarsDataBase);
}

void InGameAvatarCanvas::LateUpdate() {
    const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
    if (!badge->ActiveSelf() || !player || !Camera::Main()) return;

    const int metres = Truncate(glm::distance(GetObject().Parent()->Position(), player->GetObject().Position()));
    const std::string distance = Localization::Get("race.distance", {{"m", metres}});
    distanceLabel->SetText(distance);
    eventNewDistance.Invoke(distance);

    const Vec3 fromCamera = GetObject().Position() - Camera::Main()->GetObject().Position();
    GetObject().SetRotation(LookRotation(ProjectOnPlane(fromCamera, kUp)));
    GetObject().SetLocalScale(Vec3(1 + kGrowthPerMetre * glm::length(fromCamera)));
}

void TargetOnUi::Start() {
    InGameAvatarCanvas::eventNewDistance.AddListener(this, &TargetOnUi::UpdateCanvasPart);
    TriggerOnRoad::opponentFinished.AddListener(this, [this] { Activate(false); });
}

void TargetOnUi::Activate(bool active) {
    SetEnabled(active);
    canvasPart->GetObject().SetActive(active);
}

void TargetOnUi::UpdateCanvasPart(const std::string& distance) {
    const Ref<PlayerManager> opponent = GameManager::instance->secondPlayer.playerManager;
    if (!IsLive() || !opponent) return;

    const Rect area = Widget::Of(GetObject()).WorldBounds();
    const Vec2 reach = glm::max(area.Size() - canvasPart->Size() * Canvas::ScreenScale(), Vec2()) / 2.0f;
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(opponent->GetObject().Position());
    const bool onScreen = seen.z > 0 && Rect{{}, Screen::size}.Contains(seen);
    if (onScreen == canvasPart->GetObject().ActiveSelf()) canvasPart->GetObject().SetActive(!onScreen);
    if (onScreen) return;

    // What is behind the camera is projected upside down and on the wrong side.
    const Vec2 point = (Vec2(seen) - area.Center()) * (seen.z > 0 ? 1.0f : -1.0f);
    const Vec2 place{point.x < 0 ? -reach.x : reach.x, std::clamp(point.y, -reach.y, reach.y)};
    if (IsFinite(Vec3(place, 0))) canvasPart->SetOffset(place / Canvas::ScreenScale());
    imageAvatar->sprite = OpponentAvatar(*avatarsDataBase);
    textDistance->SetText(distance);
}

}  // namespace oncoming
