/*
 * Keeps the player at the centre of a map whose picture slides and turns, with an icon for each
 * registered object. Objects register from Start, or wait for the initialized event if the map is
 * not ready. LateUpdate makes it ready once the first player's car exists; after that, as long as
 * a main object is registered, it turns the content, shifts the picture and places the icons.
 * Picture and icons both go through ToMap, which keeps them aligned.
 */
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
    // With x first, the angle runs from +z towards +x: a road along (1, 0, 0) gives 90.
    return std::atan2(road.x, road.z) * kRadToDeg;
}

}  // namespace

void MiniMap::Awake() { std::ignore = ClaimInstance(*this); }

void MiniMap::Initialize() {
    Trace("Initialize: begin");
    // Set outright, so the map opens in line with the road and only later changes are smoothed.
    angle_ = RoadAngle();
    // Set before the event, so that an object starting from here on registers directly.
    isInitialized_ = true;
    eventInitialized.Invoke();
    Trace("Initialize: end");
}

void MiniMap::Trace(std::string_view message) const {
    if (debugEnabled) Log::Debug("MiniMap: {}", message);
}

Vec2 MiniMap::ToMap(Vec3 offset) const {
    // Drops the height and scales metres to picture units: with 1000 m across a picture of 2000,
    // an offset of (50, 3, -20) becomes (100, -40).
    return Vec2(offset.x, offset.z) * imageMinimapBg->layout.size / cubeForMinimap.Size();
}

void MiniMap::LateUpdate() {
    if (!isInitialized_ && GameManager::instance->firstPlayer.playerManager) Initialize();
    if (!mainPlayerWorldObject_) return;

    angle_ += DeltaAngle(angle_, RoadAngle()) * Approach(rotationSpeed * kRotationStepsASecond, Time::DeltaTime());
    // Positive angles turn counterclockwise here, so the road's clockwise angle brings the way
    // ahead to the top.
    contentRectTransform->GetObject().SetLocalEulerAngles({0, 0, angle_});

    const Vec3 player = mainPlayerWorldObject_->GetObject().Position();
    // The picture moves against the player: 100 m east of the area's centre, it lies 100 m to the
    // west.
    imageMinimapBg->SetOffset(ToMap(Vec3(cubeForMinimap.Center().x, 0, cubeForMinimap.Center().y) - player));
    for (const Entry& entry : entries_) PlaceIcon(entry, player);
}

void MiniMap::PlaceIcon(const Entry& entry, Vec3 centre) const {
    const MiniMapWorldObject& marked = *entry.object;
    Widget& widget = Widget::Of(entry.icon->GetObject());
    const Vec2 place = ToMap(marked.GetObject().Position() - centre);
    // The farthest an icon can sit and still fit: content 300 high and an icon of 40 give 130. A
    // pinned object at (200, 0) is drawn at (130, 0) with a bearing of 90, pointing outwards;
    // others show their own heading.
    const float rim = (contentRectTransform->layout.size.y - widget.layout.size.y) / 2;
    const bool pinned = marked.alwaysOnMinimap && glm::length(place) >= rim;
    const float bearing = pinned ? std::atan2(place.x, place.y) * kRadToDeg : marked.GetObject().EulerAngles().y;

    widget.SetOffset(pinned ? Normalized(place) * rim : place);
    entry.icon->SetIcon(pinned ? marked.iconRemoteObject : marked.iconDefaultObject);
    entry.icon->image->GetObject().SetLocalEulerAngles({0, 0, -bearing});
}

void MiniMap::RegisterMiniMapWorldObject(MiniMapWorldObject& worldObject) {
    Trace("RegisterMiniMapWorldObject: begin, worldObject's name = " + worldObject.GetObject().name);
    Object& object = contentRectTransform->GetObject().Instantiate(iconTemplate);
    auto& icon = object.Require<MiniMapIcon>();
    // Sizes are given for a canvas 1080 high; on one of 2160, a size of 40 becomes 80.
    icon.SetIconSize(worldObject.iconSize * Canvas::kReferenceSize.y / kIconReferenceLines);
    icon.SetText(worldObject.text);
    icon.SetTextSize(worldObject.textSize);
    entries_.push_back({worldObject, icon});

    const Ref<PlayerManager> first = GameManager::instance->firstPlayer.playerManager;
    if (!first) Trace("RegisterMiniMapWorldObject: GameManager.instance.firstPlayer.playerManager is null");
    const bool isFirstPlayer = first && &first->GetObject() == &worldObject.GetObject();
    icon.SetColor(worldObject.mainIcon || isFirstPlayer ? kOwnColor : worldObject.iconColor);
    // Free drive follows the object marked as main, other modes the first player's car. The map
    // stays still until one of them has registered.
    if (InFreeDrive() ? worldObject.mainIcon : isFirstPlayer) {
        mainPlayerWorldObject_ = worldObject;
    } else {
        // Over the picture, and under the player's own icon.
        object.SetSiblingIndex(1);
    }
}

void MiniMap::DeregisterMiniMapWorldObject(const MiniMapWorldObject& worldObject) {
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& known) { return known.object == &worldObject; });
    // A repeated call for the same object ends here.
    if (entry == entries_.end()) return Trace("DeregisterMiniMapWorldObject: world object was not found");
    if (entry->icon) entry->icon->GetObject().Destroy();
    entries_.erase(entry);
    Trace("DeregisterMiniMapWorldObject: world object was destroyed");
}

void MiniMapWorldObject::Start() {
    if (const auto* view = GetObject().Get<NetworkView>()) {
        // Has to be settled before registering, which reads it for the colour and for the choice
        // of centre.
        mainIcon = view->IsMine();
        // Other drivers' cars then leave the map when far away instead of clinging to its rim.
        if (!mainIcon && iconType == IconType::car && InFreeDrive()) alwaysOnMinimap = false;
    } else {
        Log::Debug("MiniMapWorldObject: Start(): {} has no network view", GetObject().name);
    }
    // A latecomer has missed the event, so it registers at once.
    if (MiniMap::instance && MiniMap::instance->IsInitialized()) return RegisterMyself();
    MiniMap::eventInitialized.AddListener(this, &MiniMapWorldObject::RegisterMyself);
}

void MiniMapWorldObject::RegisterMyself() {
    MiniMap::instance->RegisterMiniMapWorldObject(*this);
    Log::Debug("MiniMapWorldObject: RegisterMyself(): end");
}

void MiniMapWorldObject::DeregisterMyself() {
    if (MiniMap::instance) MiniMap::instance->DeregisterMiniMapWorldObject(*this);
}

}  // namespace oncoming
