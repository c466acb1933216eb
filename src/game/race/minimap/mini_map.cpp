#include "game/race/minimap/mini_map.h"

#include "engine/widgets/canvas.h"
#include "game/core/game_manager.h"
#include "game/core/single_instance.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/car_and_gamescore.h"

namespace oncoming {
namespace {

constexpr float kRotationStepsASecond = 20;
constexpr float kIconReferenceLines = 1080;
constexpr Color kOwnColor{0.4f, 0.4f, 1};

bool InFreeDrive() { return GameManager::GameRaceMode == RaceMode::freeDrive; }

/// Degrees clockwise from north; 0 where there is no road to follow.
float RoadAngle() {
    const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
    const Vec3 road = player ? player->carAndGamescore->directionOfRoad : Vec3();
    return std::atan2(road.x, road.z) * kRadToDeg;
}

}  // namespace

void MiniMap::Awake() { std::ignore = ClaimInstance(*this); }

void MiniMap::Initialize() {
    angle_ = RoadAngle();
    isInitialized_ = true;
    eventInitialized.Invoke();
}

Vec2 MiniMap::ToMap(Vec3 offset) const {
    return Vec2(offset.x, offset.z) * imageMinimapBg->layout.size / cubeForMinimap.Size();
}

void MiniMap::LateUpdate() {
    if (!isInitialized_ && GameManager::instance->firstPlayer.playerManager) Initialize();
    if (!mainPlayerWorldObject_) return;

    angle_ += DeltaAngle(angle_, RoadAngle()) * Approach(rotationSpeed * kRotationStepsASecond, Time::DeltaTime());
    contentRectTransform->GetObject().SetLocalEulerAngles({0, 0, angle_});

    const Vec3 player = mainPlayerWorldObject_->GetObject().Position();
    imageMinimapBg->SetOffset(ToMap(Vec3(cubeForMinimap.Center().x, 0, cubeForMinimap.Center().y) - player));
    for (const Entry& entry : entries_) PlaceIcon(entry, player);
}

void MiniMap::PlaceIcon(const Entry& entry, Vec3 centre) const {
    const MiniMapWorldObject& marked = *entry.object;
    Widget& widget = Widget::Of(entry.icon->GetObject());
    const Vec2 place = ToMap(marked.GetObject().Position() - centre);
    const float rim = (contentRectTransform->layout.size.y - widget.layout.size.y) / 2;
    const bool pinned = marked.alwaysOnMinimap && glm::length(place) >= rim;
    const float bearing = pinned ? std::atan2(place.x, place.y) * kRadToDeg : marked.GetObject().EulerAngles().y;

    widget.SetOffset(pinned ? Normalized(place) * rim : place);
    entry.icon->image->icon = pinned ? marked.iconRemoteObject : marked.iconDefaultObject;
    entry.icon->image->GetObject().SetLocalEulerAngles({0, 0, -bearing});
}

void MiniMap::RegisterMiniMapWorldObject(MiniMapWorldObject& worldObject) {
    Object& object = contentRectTransform->GetObject().Instantiate(iconTemplate);
    Widget::Of(object).layout.size = worldObject.iconSize * Canvas::kReferenceSize.y / kIconReferenceLines;
    auto& icon = object.Require<MiniMapIcon>();
    icon.label->SetText(worldObject.text);
    icon.label->fontSize = worldObject.textSize;
    entries_.push_back({worldObject, icon});

    const Ref<PlayerManager> first = GameManager::instance->firstPlayer.playerManager;
    const bool isFirstPlayer = first && &first->GetObject() == &worldObject.GetObject();
    icon.image->color = worldObject.mainIcon || isFirstPlayer ? kOwnColor : worldObject.iconColor;
    if (InFreeDrive() ? worldObject.mainIcon : isFirstPlayer) {
        mainPlayerWorldObject_ = worldObject;
    } else {
        // Over the picture, and under the player's own icon.
        object.SetSiblingIndex(1);
    }
}

void MiniMap::DeregisterMiniMapWorldObject(const MiniMapWorldObject& worldObject) {
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& known) { return known.object == &worldObject; });
    if (entry == entries_.end()) return;
    if (entry->icon) entry->icon->GetObject().Destroy();
    entries_.erase(entry);
}

void MiniMapWorldObject::Start() {
    if (const auto* view = GetObject().Get<NetworkView>()) {
        mainIcon = view->IsMine();
        if (!mainIcon && iconType == IconType::car && InFreeDrive()) alwaysOnMinimap = false;
    }
    if (MiniMap::instance && MiniMap::instance->IsInitialized()) return RegisterMyself();
    MiniMap::eventInitialized.AddListener(this, &MiniMapWorldObject::RegisterMyself);
}

void MiniMapWorldObject::OnDestroy() {
    if (MiniMap::instance) MiniMap::instance->DeregisterMiniMapWorldObject(*this);
}

}  // namespace oncoming
