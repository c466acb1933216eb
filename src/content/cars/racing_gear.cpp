/*
 * Turns a car into one that can race by adding components and child objects to it and filling in
 * their settings. AddRacingGear runs the steps: identity on the network first, then the bot,
 * scoring, horn, effects and camera, and at last the signs and the map marker. Positions and
 * camera offsets are derived from the bounds and exhausts in RunningGear, so cars of other sizes
 * need no numbers of their own. Several parts start switched off and wait to be woken.
 */
#include "content/cars/racing_gear.h"

#include "content/cars/online_gear.h"
#include "content/screens/driving/opponent_badge.h"
#include "content/screens/kit/theme.h"
#include "engine/render/sprite_renderer.h"
#include "game/race/cameras/vehicle_camera_settings.h"
#include "game/race/cars/player_vehicel_movement_controller.h"
#include "game/race/cars/vehicle_ai.h"
#include "game/race/cars/vehicle_beep_manager.h"
#include "game/race/cars/vehicle_visor.h"
#include "game/race/effects/car_vfx_manager.h"
#include "game/race/minimap/mini_map.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

/// The car for which the chase camera's own distance and height are right, in metres.
constexpr float kUsualTail = 2.2f;
constexpr float kUsualHeight = 1.35f;

void AddBot(Object& car) {
    Object& eye = car.AddChild("Sensor");
    eye.SetLocalPosition({0, 0.9f, 0});
    auto& visor = eye.Add<VehicleVisor>();
    // The right fan also covers straight ahead, so that the bot never dithers behind a car: it overtakes on the left.
    visor.right = {.count = 8, .distance = 80, .angle = -0.004f};
    visor.left = {.count = 8, .distance = 80, .angle = -0.011f};
    visor.angleMultyplyer = 0.007f;
    // Walls are looked for with a single short ray on each side, apart from the long fans for
    // traffic and players.
    visor.rightWall = {.count = 1, .distance = 13, .angle = 0.25f};
    visor.leftWall = {.count = 1, .distance = 13, .angle = -0.25f};
    visor.tags = {Tags::kTraffic, Tags::kPlayer};
    visor.tags_wall = {Tags::kWall};

    // Added to the car but disabled, so it does not drive until something enables it.
    car.Add<VehicleAI>().SetEnabled(false);
    car.Add<PlayerVehicelMovementController>().rotateYAngle = 6;
}

void AddScoring(Object& car) {
    auto& scoring = car.Add<CarAndGamescore>();
    scoring.overtakingClips = CarSounds::Passing();
    // A pointer to the shared mixer, so there is no copy for each car to keep up to date.
    scoring.overtakingMixer = &VehicleSettings::effectsMixer;
}

void AddHorn(Object& car, const Bounds& body) {
    auto& horn = car.Add<VehicleBeepManager>();
    horn.m_AudioSource = AddCarSound(car, CarSounds::Horn());
    // Looped, so that the horn can sound for as long as it is held.
    horn.m_AudioSource->loop = true;
    for (const float side : {-1.0f, 1.0f}) {
        Object& glare = car.AddChild("Signal light");
        glare.SetActive(false);
        // Placed by shares of the body, 5 cm before the nose: with a half width of 0.9 the lights
        // sit at 0.61 on either side.
        glare.SetLocalPosition({side * body.max.x * 0.68f, body.max.y * 0.48f, body.max.z + 0.05f});
        auto& sprite = glare.Add<SpriteRenderer>();
        sprite.material->blend = Blend::Additive;
        sprite.sprite = SoftDotTexture();
        // As many pixels to the unit as the texture is wide, which makes the sprite one unit wide
        // at any resolution.
        sprite.sprite.pixelsPerUnit = sprite.sprite.Size().x;
        horn.lights.emplace_back(glare);
    }
}

/// Glowing streaks that fly backwards and stay with the car.
ParticleSystem& AddJet(Object& car, std::string name, Vec3 position, ParticleSettings settings) {
    Object& nozzle = car.AddChild(std::move(name));
    nozzle.SetLocalPosition(position);
    // Half a turn about y points the nozzle's forward axis at the tail.
    nozzle.SetLocalEulerAngles({0, 180, 0});
    auto& jet = nozzle.Add<ParticleSystem>();
    jet.material = Material::Unlit(kWhite, SoftDotTexture(), Blend::Additive);
    jet.settings = settings;
    // Set after the copy, so it holds whatever the caller passed in.
    jet.settings.worldSpace = false;
    // Silent at first. The nitro flames get their own rate from AddEffects, while the speed lines
    // are left at 0.
    jet.emissionRate = 0;
    return jet;
}

void AddEffects(Object& car, const RunningGear& gear) {
    auto& effects = car.Add<CarVFXManager>();
    effects.additionalCamDistance = -0.4f;
    effects.additionalCamHeight = -0.2f;
    // One flame for each exhaust; a car without exhausts gets an empty list.
    for (const Vec3 exhaust : gear.exhausts) {
        ParticleSystem& flame = AddJet(car, "Nitro flame", exhaust,
                                       {.lifetime = {0.09f, 0.16f},
                                        .speed = {4, 7},
                                        .size = {0.22f, 0.3f},
                                        .growth = 0.5f,
                                        .startColor = Color::Hex(0x5FA8FF),
                                        .endColor = Color::Hex(0xFF6A1E, 0.3f),
                                        .spread = 4});
        flame.emissionRate = 160;
        effects.nitroFxs.emplace_back(flame);
    }
    // Born 16 m ahead in a ring 3 to 5.5 m wide about the nozzle, so the streaks pass round the
    // car. At 55 to 70 m/s for 0.35 to 0.4 s they cover 19 to 28 m and fade out behind the car's
    // middle.
    effects.speedLines = AddJet(car, "Speed lines", {0, 2, 16},
                                {.lifetime = {0.35f, 0.4f},
                                 .speed = {55, 70},
                                 .size = {0.03f, 0.05f},
                                 .startColor = kWhite.WithAlpha(0.5f),
                                 .endColor = kWhite.WithAlpha(0.2f),
                                 .fadeIn = 0.4f,
                                 .spread = 0,
                                 .radius = {3, 5.5f},
                                 .stretch = 0.06f});
}

void AddCameraFit(Object& car, const Bounds& body) {
    auto& fit = car.Add<VehicleCameraSettings>();
    // Offsets from the usual car, which gets 0 and 0; a smaller one gets negative values. A tail
    // at -2.5 and a roof at 1.55 give a distance of 0.3 + 0.2 = 0.5 and a height of 0.2 * 1.3 =
    // 0.26.
    fit.cameraSettings_TPS1 = {-body.min.z - kUsualTail + (body.max.y - kUsualHeight),
                               (body.max.y - kUsualHeight) * 1.3f};
    // Built on the first view, which must be set before: the same car gets 2.7 and 1.26 here.
    fit.cameraSettings_TPS2 = {fit.cameraSettings_TPS1.distance + 2.2f, fit.cameraSettings_TPS1.height + 1};
}

}  // namespace

void AddRacingGear(Object& car, const RunningGear& gear) {
    // The bots' visors look for this tag, so they see this car as an obstacle.
    car.tag = Tags::kPlayer;
    car.Add<NetworkView>();
    // Has to come before AddOnlineGear, which requires it for the emotes and the drift score.
    car.Add<PlayerManager>();
    AddBot(car);
    AddScoring(car);
    AddHorn(car, gear.body);
    AddEffects(car, gear);
    AddCameraFit(car, gear.body);
    AddOpponentBadge(car, gear.body.max.y);
    AddOnlineGear(car, gear.body);

    auto& marker = car.Add<MiniMapWorldObject>();
    marker.iconDefaultObject = "navigation";
    marker.iconRemoteObject = "chevron-double-up";
    marker.iconColor = Theme::kDanger;
}

}  // namespace oncoming
