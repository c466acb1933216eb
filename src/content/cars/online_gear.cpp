/*
 * Hangs signs on a car as world canvases and connects them to the components that fill them. One
 * anchor above the roof carries the emotes and the nickname, and two holders beside the body carry
 * the drift score. Sizes are given in canvas units and shrunk by one common scale, while positions
 * are in metres.
 */
#include "content/cars/online_gear.h"

#include "content/data/game_data.h"
#include "content/screens/kit/kit.h"
#include "engine/widgets/world_canvas.h"
#include "game/core/game_manager.h"
#include "game/online/cars/name_plate.h"
#include "game/online/cars/network_vehicle_sync.h"
#include "game/online/emotes/car_emoji_spawner.h"
#include "game/race/cars/player_manager.h"
#include "game/race/drift/in_game_score_canvas.h"

namespace oncoming {
namespace {

using namespace Theme;

// A plate of 320 units comes out 1.92 m wide, and an emote of 84 about 0.5 m.
constexpr float kMetresPerUnit = 0.006f;
constexpr float kPlateWidth = 320;
constexpr float kEmoteSize = 84;
/// In a race the opponent's badge has the place right above the roof.
constexpr float kBadgeHeight = 0.68f;

Object& AddSign(Object& parent, Piece content) {
    Object& sign = content.With<WorldCanvas>().AddTo(parent);
    sign.SetLocalScale(Vec3(kMetresPerUnit));
    return sign;
}

void AddNameAndEmotes(Object& car, float roofHeight) {
    Object& anchor = car.AddChild("Name plate");
    anchor.SetLocalPosition(kUp * (roofHeight + 0.25f));
    anchor.Add<NamePlate>();

    auto& spawner = anchor.Add<CarEmojiSpawner>();
    spawner.uiARTBase = GameData::Get().art;
    spawner.driftStep = kGap;
    spawner.emojiTemplate = Illustration().Named("Emote").Size(kEmoteSize).At(Corner::Middle).With<CanvasGroup>();
    // The car needs its PlayerManager by now, as emotes reach the spawner through its event.
    car.Require<PlayerManager>().emojiReceived.AddListener(&spawner, &CarEmojiSpawner::SpawnEmoji);
    // Raised by half an emote, so that the lower edge sits at the anchor.
    AddSign(anchor, Overlap().Named("Emotes").Size(kEmoteSize).Into(spawner.spawnPosition))
        .SetLocalPosition({0, kEmoteSize / 2 * kMetresPerUnit, -0.1f});

    // Read once, while the car is built, so a later change of mode does not move the plate. In a
    // race the nickname ends up 0.25 + 0.68 = 0.93 m above the roof.
    const bool racing = GameManager::GameRaceMode != RaceMode::freeDrive;
    AddSign(anchor, Heading()
                        .Named("Nickname")
                        .Shadowed()
                        .Centered()
                        .Size(kPlateWidth, kWideGap)
                        .Into(car.Add<NetworkVehicleSync>().nicknameText))
        .SetLocalPosition(kUp * (racing ? kBadgeHeight : 0.0f));
}

void AddDriftScore(Object& car, const Bounds& body) {
    Object& canvas = car.AddChild("Drift score");
    car.Require<PlayerManager>().inGameScoreCanvas = canvas;
    auto& score = canvas.Add<InGameScoreCanvas>();
    for (const int side : {0, 1}) {
        Object& holder = canvas.AddChild("Holder");
        // Starts hidden; the score canvas gets the holder and its text under the same index, 0 for
        // left and 1 for right.
        holder.SetActive(false);
        // `max.x` serves both sides, so the body has to be centred on x. A half width of 0.9 puts
        // the holders at -1.8 and 1.8, halfway to the tail.
        holder.SetLocalPosition({(body.max.x + 0.9f) * (side == 0 ? -1.0f : 1.0f), body.max.y * 0.7f, body.min.z / 2});
        score.part[side] = holder;
        AddSign(holder, Figure(kTarget)
                            .Tint(kGold)
                            .Shadowed()
                            .Centered()
                            .Size(kPlateWidth, kLargeTarget)
                            .Into(score.textScore[side]));
    }
}

}  // namespace

void AddOnlineGear(Object& car, const Bounds& body) {
    AddNameAndEmotes(car, body.max.y);
    AddDriftScore(car, body);
}

}  // namespace oncoming
