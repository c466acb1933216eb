/*
 * Eases the volumes of looping sounds each frame towards targets taken from the car's wheels,
 * speed and nitro, and plays one-shot knocks as collisions begin. The two sides meet in scraping_:
 * a lasting contact sets it to 1, and the frame update uses it and then lets it run down.
 */
#include "vehicle/sound/car_noises.h"

#include "engine/base/time.h"

namespace oncoming {
namespace {

constexpr float kFadeRate = 12;        ///< A second.
constexpr float kImpactPause = 0.15f;  ///< Seconds.

// km/h.
constexpr float kLoudestWind = 280;
constexpr float kLoudestScrape = 90;

// Changes of velocity, m/s.
constexpr float kSoftestKnock = 0.3f;
constexpr float kCrashKnock = 6;

constexpr float kQuietestBump = 0.25f;
constexpr Vec2 kSquealPitch{0.88f, 1.08f};
constexpr Vec2 kWindPitch{0.7f, 1.5f};

void FadeTo(AudioSource& source, float volume) {
    source.volume = Lerp(source.volume, volume, Approach(kFadeRate, Time::DeltaTime()));
}

}  // namespace

void CarNoises::Update() {
    float skid = 0;
    for (const auto& wheel : car_->Wheels()) skid = std::max(skid, wheel->Skid());
    FadeTo(*squeal, skid);
    squeal->pitch = Lerp(kSquealPitch.x, kSquealPitch.y, skid);

    // At 140 km/h rush is 0.5, so the wind heads for a volume of 0.25 at a pitch of 1.1.
    const float rush = Clamp01(car_->Speed() / kLoudestWind);
    FadeTo(*wind, rush * rush);
    wind->pitch = Lerp(kWindPitch.x, kWindPitch.y, rush);

    FadeTo(*nitro, car_->Nitro().IsBoosting() ? 1 : 0);
    FadeTo(*scrape, scraping_ * Clamp01(car_->Speed() / kLoudestScrape));
    scraping_ = MoveTowards(scraping_, 0, kFadeRate * Time::DeltaTime());
}

void CarNoises::OnCollisionEnter(const Collision& collision) {
    const float knock = glm::length(collision.impulse) / car_->Body().Mass();
    // Impulse over mass is the change of velocity. From 6 m/s up, a knock ignores the pause.
    if (knock < kSoftestKnock || (knock < kCrashKnock && Time::Now() < lastImpact_ + kImpactPause)) return;
    lastImpact_ = Time::Now();
    // The ears ride the camera, which a crash flings far ahead: the driver's own car is heard from inside it.
    impacts->positional = car_ != CarController::activePlayerVehicle;
    impacts->PlayOneShot(knock < kCrashKnock ? bump : crash, Lerp(kQuietestBump, 1.0f, knock / kCrashKnock));
}

}  // namespace oncoming
