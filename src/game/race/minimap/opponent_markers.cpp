/*
 * Shows the player where the opponent is, in the world and on the screen. InGameAvatarCanvas
 * measures the distance in LateUpdate and sends it as finished text through eventNewDistance;
 * TargetOnUi places, shows or hides the edge marker on receiving it. The marker therefore follows
 * the opponent only while the badge is active.
 */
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

constexpr float kFullSizeMetres = 50;
constexpr float kSmallestMarker = 0.25f;

Sprite OpponentAvatar(const UIARTBase& art) {
    const int index = GameManager::instance->secondPlayer.playerAvatarIndex;
    return GameManager::GamePlayType == GameType::gameWithBot ? art.EnemyAvatar(index) : art.PlayerAvatar(index);
}

}  // namespace

void InGameAvatarCanvas::Awake() {
    Log::Debug("GameManager.GamePlayType={} InitializeLevel.allPlayersAreReady={}", GameManager::GamePlayType,
               InitializeLevel::allPlayersAreReady);
    InitializeLevel::eventAllPlayersAreReady.AddListener(this, &InGameAvatarCanvas::Initialize);
    GlobalEventsManager::endPlayerLoadData.AddListener(this, &InGameAvatarCanvas::InitializeAvatar);
}

void InGameAvatarCanvas::Initialize() {
    Log::Debug("InGameAvatarCanvas: Initialize: begin");
    if (GameManager::GameRaceMode != RaceMode::freeDrive) InitForRace();
}

void InGameAvatarCanvas::InitForRace() {
    const PlayerManager& car = *GetObject().GetInParent<PlayerManager>();
    Log::Debug("InGameAvatarCanvas: InitForRace: vehicleAI.enabled={} GamePlayType={} belongsTo1stPlayer={}",
               car.IsBot(), GameManager::GamePlayType, car.IsLocalPlayer());
    // On the player's own car the badge stays hidden, so LateUpdate returns early there and sends
    // no distance.
    if (car.IsLocalPlayer()) return;
    Log::Debug("InGameAvatarCanvas: InitForRace: activating UI");
    badge->SetActive(true);
    InitializeAvatar();
}

// Runs at the race's start and on endPlayerLoadData, so the later of the two sets the final
// picture and draws the colour anew.
void InGameAvatarCanvas::InitializeAvatar() {
    if (!borderColors.empty()) borderImage->color = arrowImage->color = Random().Pick(borderColors);
    avatarImage->sprite = OpponentAvatar(*avatarsDataBase);
}

void InGameAvatarCanvas::LateUpdate() {
    const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
    if (!badge->ActiveSelf() || !player || !Camera::Main()) return;
    UpdateDistance(player->GetObject());

    const Vec3 fromCamera = GetObject().Position() - Camera::Main()->GetObject().Position();
    // The height difference is dropped before turning, so the badge swings only about the vertical
    // axis and stays upright.
    GetObject().SetRotation(LookRotation(ProjectOnPlane(fromCamera, kUp)));
    GetObject().SetLocalScale(Vec3(1 + growthPerMetre * glm::length(fromCamera)));
}

void InGameAvatarCanvas::UpdateDistance(const Object& player) {
    // Measured from the parent object and cut to whole metres: 37.9 shows as 37.
    const int metres = Truncate(glm::distance(GetObject().Parent()->Position(), player.Position()));
    const std::string distance = Localization::Get("race.distance", {{"m", metres}});
    distanceLabel->SetText(distance);
    eventNewDistance.Invoke(distance);
}

void TargetOnUiCanvasPart::Activate(bool active) {
    if (active != GetObject().ActiveSelf()) GetObject().SetActive(active);
}

void TargetOnUiCanvasPart::ChangeScale(float distance) {
    // At 100 m the share is 0.5, which gives 0.25 + 0.75 * 0.5 = 0.625.
    const float scale = Lerp(kSmallestMarker, 1.0f, Clamp01(kFullSizeMetres / distance));
    GetObject().SetLocalScale({scale, scale, 1});
}

void TargetOnUi::Start() {
    InGameAvatarCanvas::eventNewDistance.AddListener(this, &TargetOnUi::UpdateCanvasPart);
    TriggerOnRoad::opponentFinished.AddListener(this, [this] { Activate(false); });
}

void TargetOnUi::Activate(bool active) {
    SetEnabled(active);
    canvasPart->Activate(active);
}

void TargetOnUi::UpdateCanvasPart(const std::string& distance) {
    const Ref<PlayerManager> opponent = GameManager::instance->secondPlayer.playerManager;
    if (!IsLive() || !opponent) return;

    Widget& marker = Widget::Of(canvasPart->GetObject());
    const Rect area = Widget::Of(GetObject()).WorldBounds();
    // How far the marker's centre may move from the area's centre and still fit inside. For an
    // area 1920 wide and a marker of 100 at scale 1.5 it is (1920 - 150) / 2 = 885. An area
    // smaller than the marker gives 0, which keeps the bounds of the clamp below in order.
    const Vec2 reach = glm::max(area.Size() - marker.Size() * Canvas::ScreenScale(), Vec2()) / 2.0f;
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(opponent->GetObject().Position());
    const bool onScreen = seen.z > 0 && Rect{{}, Screen::size}.Contains(seen);
    canvasPart->Activate(!onScreen);
    if (onScreen) return;

    // What is behind the camera is projected upside down and on the wrong side.
    const Vec2 point = (Vec2(seen) - Vec2(Screen::size) / 2.0f) * (seen.z > 0 ? 1.0f : -1.0f);
    // The marker goes to the left or right edge, and only its height follows the opponent. With a
    // reach of 885 by 465, a point at (-300, 900) becomes (-885, 465).
    const Vec2 place{point.x < 0 ? -reach.x : reach.x, std::clamp(point.y, -reach.y, reach.y)};
    // A height that is not a number passes through the clamp; the marker then keeps its last
    // place.
    if (IsFinite(Vec3(place, 0))) marker.SetOffset(place / Canvas::ScreenScale());
    canvasPart->imageAvatar->sprite = OpponentAvatar(*avatarsDataBase);
    canvasPart->textDistance->SetText(distance);
}

}  // namespace oncoming
