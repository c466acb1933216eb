/*
 * Loads the player's choices, applies them to drawing, cars, sound and language, and stores each
 * under its own key. Awake reads the store and then runs most setters once with the loaded values,
 * so that they take effect. Setters pass through Keep, which updates the field and saves it; the
 * steering variation alone is saved apart. Choices for drawing and for cars go out as whole
 * records, so a field must be updated before its record is pushed. The controller and the orbit
 * speed are applied again as each scene other than the menu loads.
 */
#include "game/core/settings/game_settings.h"

#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "engine/widgets/localization.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "game/core/single_instance.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

using Self = GameSettings;

// The variant of member pointers lets one table serve four types: GetSettings visits it to load,
// and Keep searches it for the key.
struct StoredSetting {
    const char* key;
    std::variant<bool Self::*, int Self::*, float Self::*, std::string Self::*> field;
};

// A field handed to Keep must have a row here, or Keep throws. Keys need not match field names, as
// "volumeCar" shows, and changing one loses the value stored under it.
constexpr StoredSetting kStoredSettings[] = {
    {"mobileController", &Self::mobileController},
    {"turningSensitivity", &Self::turningSensitivity},
    {"volumeSounds", &Self::volumeSounds},
    {"volumeCar", &Self::volumeCarSounds},
    {"volumeMusic", &Self::volumeMusic},
    {"orbitalCameraSpeed", &Self::orbitalCameraSpeed},
    {"renderQuality", &Self::renderQuality},
    {"renderScale1", &Self::renderScaleIndex},
    {"bloom", &Self::hasBloom},
    {"fog", &Self::hasFog},
    {"vignette", &Self::hasVignette},
    {"tonemapping", &Self::hasTonemapping},
    {"colorAdjustment", &Self::hasColorAdjustment},
    {"motionBlur", &Self::hasMotionBlur},
    {"showFps", &Self::showFps},
    {"cameraShake", &Self::cameraShake},
    {"carParticles", &Self::carParticles},
    {"autoFindRegion", &Self::autoFindRegion},
    {"currentRegion", &Self::currentRegion},
    {"carSkidMarks", &Self::carSkidMarks},
    {"mirrorState", &Self::mirrorState},
    {"localeCode", &Self::locale},
};

// Kept out of the table, since an enum is not among the variant's types.
constexpr char es_turningControll[] = "turningControll";

// Indexed by `mobileController`, so the order must agree with the saved numbers and with the two
// constants below.
constexpr std::array kInputTypes{MobileInputType::TouchScreen, MobileInputType::Gyro, MobileInputType::Joystick,
                                 MobileInputType::SteeringWheel, MobileInputType::WithoutGas};
constexpr int kButtonsController = 0;
constexpr int kWithoutGasController = 4;

constexpr std::array kRenderScales{0.4f, 0.6f, 0.8f, 1.0f};
constexpr int kFallbackScaleIndex = 2;
constexpr float kCorrectedContrast = -15;

// Full volume gives 0 dB, 0.5 about -6 and 0.1 gives -20. Zero has no logarithm, so it and
// anything below it become silence; values above 1 count as 1.
float Decibels(float volume) { return volume > 0 ? 20 * std::log10(std::min(volume, 1.0f)) : AudioMixer::kSilence; }

}  // namespace

// `type_identity_t` keeps the value out of type deduction, so T comes from the member alone and
// the value converts to it.
template <class T>
void GameSettings::Keep(T Self::* setting, std::type_identity_t<T> value) {
    // Before the store has been read, a save would replace the player's choice with a default.
    if (!initialized_) return;
    this->*setting = std::move(value);
    // Two of these variants are equal only if they hold the same type and the same member.
    const auto stored =
        std::ranges::find(kStoredSettings, decltype(StoredSetting::field)(setting), &StoredSetting::field);
    if (stored == std::ranges::end(kStoredSettings)) throw std::out_of_range("GameSettings: a setting without a key");
    Saves().Save(stored->key, this->*setting);
}

// A copy that fails to claim the instance stops here. Its `initialized_` stays false, so its Keep
// does nothing.
void GameSettings::Awake() {
    if (!ClaimInstance(*this)) return;
    GetSettings();
    ApplyAll();
    // Added after ApplyAll, so a language change raised while the stored locale is being selected
    // would not be heard here.
    Localization::changed.AddListener(this, [this] { SaveLocale(Localization::Selected().code); });
}

void GameSettings::Start() {
    if (instance == this) SetCurrentRegion(currentRegion);
}

void GameSettings::GetSettings() {
    Log::Debug("try to load settings Data");
    for (const StoredSetting& stored : kStoredSettings) {
        // The field's own initial value serves as the default for a missing key.
        std::visit([&](auto field) { this->*field = Saves().Load(stored.key, this->*field); }, stored.field);
    }
    // Only 0 to 2 name a variation. A stored 3, for example, is ignored and the initial value
    // stays.
    if (const int stored = Saves().Load(es_turningControll, static_cast<int>(turningControll));
        stored >= 0 && stored <= static_cast<int>(ControllVariation::Both)) {
        turningControll = static_cast<ControllVariation>(stored);
    }
    // Has to follow the loop, or the stored value would overrule it.
    if (forceSetColorCorrection) hasColorAdjustment = true;
    initialized_ = true;
}

// Each setter gets its own field back. All fields are loaded by now, so even the first push
// carries the full record, and fog reaches the engine that way without a call of its own.
void GameSettings::ApplyAll() {
    PostProcessing::Current().colorAdjustments.contrast = kCorrectedContrast;
    SetQuality(renderQuality);
    SetRenderScale(renderScaleIndex);
    SetBloom(hasBloom);
    SetVignette(hasVignette);
    SetColorCorrection(hasColorAdjustment);
    SetMotionBlur(hasMotionBlur);
    SetShowFPS(showFps);
    SetCameraShake(cameraShake);
    SetCarParticles(carParticles);
    SetCarSkidMarks(carSkidMarks);
    SetAutoFindRegion(autoFindRegion);
    SetMirrorState(mirrorState);
    SetLocale();
    ChangeVolumeCar(volumeCarSounds);
    ChangeVolumeSounds(volumeSounds);
    ChangeVolumeMusic(volumeMusic);
}

// In free drive a choice of 4 becomes 0. The field is changed directly, listeners are told, and
// SetMobileController then saves the 0 and hands it to the cars.
void GameSettings::OnSceneLoaded(int buildIndex) {
    if (buildIndex == kMenuBuildIndex || instance != this) return;
    // Free drive needs an accelerator.
    if (GameManager::GameRaceMode == RaceMode::freeDrive && mobileController == kWithoutGasController) {
        mobileController = kButtonsController;
        changeMobileControllerEvent.Invoke(kWithoutGasController, kButtonsController);
    }
    SetMobileController(mobileController);
    ChangeCameraOrbitalSpeed(orbitalCameraSpeed);
}

void GameSettings::PushGraphics() const {
    Quality::Apply({
        .quality = renderQuality,
        .renderScale = IndexToRenderScale(renderScaleIndex),
        .fog = hasFog,
        .bloom = hasBloom,
        .vignette = hasVignette,
        .colorCorrection = hasColorAdjustment,
        .motionBlur = hasMotionBlur,
    });
}

void GameSettings::SetQuality(int index) {
    Keep(&Self::renderQuality, index);
    PushGraphics();
}

void GameSettings::SetRenderScale(int index) {
    Keep(&Self::renderScaleIndex, index);
    PushGraphics();
}

// Alters a copy of the engine's current settings and leaves `renderScaleIndex` alone, which is how
// RestoreRenderScale finds its way back. Any PushGraphics in between also brings the chosen scale
// back.
void GameSettings::SetMaximumRenderScale() {
    GraphicsSettings settings = Quality::Settings();
    settings.renderScale = kRenderScales.back();
    Quality::Apply(settings);
}

// Index 1 gives 0.6, while -1 or 4 falls back to 0.8.
float GameSettings::IndexToRenderScale(int index) {
    return kRenderScales[index >= 0 && index < std::ssize(kRenderScales) ? index : kFallbackScaleIndex];
}

// The comparison is exact: 0.6f gives 1, but 0.7f is not in the table and gives 2.
int GameSettings::GetRenderScaleIndex(float scale) {
    const auto found = std::ranges::find(kRenderScales, scale);
    return found == kRenderScales.end() ? kFallbackScaleIndex : static_cast<int>(found - kRenderScales.begin());
}

void GameSettings::SetBloom(bool on) {
    Keep(&Self::hasBloom, on);
    PushGraphics();
}

void GameSettings::SetVignette(bool on) {
    Keep(&Self::hasVignette, on);
    PushGraphics();
}

// Tone mapping has no setter of its own and follows this switch, so ApplyAll also replaces its
// loaded value.
void GameSettings::SetColorCorrection(bool on) {
    Keep(&Self::hasColorAdjustment, on);
    Keep(&Self::hasTonemapping, on);
    PushGraphics();
}

void GameSettings::SetMotionBlur(bool on) {
    Keep(&Self::hasMotionBlur, on);
    PushGraphics();
}

void GameSettings::SetFog(bool on) {
    Keep(&Self::hasFog, on);
    PushGraphics();
}

void GameSettings::SetShowFPS(bool on) {
    // Without a counter to show, the choice is neither applied nor saved.
    if (!fpsTracker) return;
    fpsTracker->SetActive(on);
    Keep(&Self::showFps, on);
}

// A stored controller index is loaded without a range check, so one outside the table is read here
// as touch-screen buttons. The camera tilts only with the gyro.
void GameSettings::PushCars() const {
    const MobileInputType input =
        kInputTypes[mobileController >= 0 && mobileController < std::ssize(kInputTypes) ? mobileController
                                                                                        : kButtonsController];
    VehicleSettings::Apply({
        .input = input,
        .tiltCamera = input == MobileInputType::Gyro,
        .cameraShake = cameraShake,
        .particles = carParticles,
        .skidMarks = carSkidMarks,
        .orbitSpeed = orbitalCameraSpeed,
    });
}

void GameSettings::SetCameraShake(bool on) {
    Keep(&Self::cameraShake, on);
    PushCars();
}

void GameSettings::SetCarParticles(bool on) {
    Keep(&Self::carParticles, on);
    PushCars();
}

void GameSettings::SetCarSkidMarks(bool on) {
    Keep(&Self::carSkidMarks, on);
    PushCars();
}

void GameSettings::SetMirrorState(bool on) { Keep(&Self::mirrorState, on); }

void GameSettings::ChangeVolumeCar(float volume) {
    VehicleSettings::engineMixer.volume = VehicleSettings::effectsMixer.volume = Decibels(volume);
    Keep(&Self::volumeCarSounds, volume);
}

void GameSettings::ChangeVolumeSounds(float volume) {
    audioMixerSounds.volume = Decibels(volume);
    Keep(&Self::volumeSounds, volume);
}

void GameSettings::ChangeVolumeMusic(float volume) {
    audioMixerMusic.volume = Decibels(volume);
    Keep(&Self::volumeMusic, volume);
}

void GameSettings::SetMobileController(int index) {
    Log::Debug("GameSettings: SetMobileController: index={}", index);
    // Refused before Keep, so the previous controller stays in force and in the store.
    if (index < 0 || index >= std::ssize(kInputTypes)) {
        return Log::Error("GameSettings: unsupported mobile controller index {}", index);
    }
    Keep(&Self::mobileController, index);
    PushCars();
}

void GameSettings::ChangeCameraOrbitalSpeed(float speed) {
    Keep(&Self::orbitalCameraSpeed, speed);
    PushCars();
}

// The field changes even before loading; only the save waits for it.
void GameSettings::SetTurningControll(ControllVariation value) {
    turningControll = value;
    if (initialized_) Saves().Save(es_turningControll, static_cast<int>(value));
}

void GameSettings::SetTurningSensitivity(float value) {
    // Set here as well, because Keep leaves the field alone until the settings have loaded.
    turningSensitivity = value;
    Keep(&Self::turningSensitivity, value);
}

void GameSettings::SetAutoFindRegion(bool on) { Keep(&Self::autoFindRegion, on); }

void GameSettings::SetCurrentRegion(int value) {
    Log::Debug("Current region is {}, initialized = {}", currentRegion, initialized_ ? "True" : "False");
    Keep(&Self::currentRegion, value);
}

// If the stored language cannot be selected, the field takes the code of the one in use. That
// replacement is not saved here.
void GameSettings::SetLocale() {
    if (!Localization::Select(locale)) locale = Localization::Selected().code;
}

void GameSettings::SaveLocale(const std::string& code) { Keep(&Self::locale, code); }

// Ends with the object active, even if it was inactive before.
void GameSettings::DeactivateAndActivate() {
    GetObject().SetActive(false);
    GetObject().SetActive(true);
}

}  // namespace oncoming
