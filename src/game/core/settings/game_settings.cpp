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

struct StoredSetting {
    const char* key;
    std::variant<bool Self::*, int Self::*, float Self::*, std::string Self::*> field;
};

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

constexpr char es_turningControll[] = "turningControll";

constexpr std::array kInputTypes{MobileInputType::TouchScreen, MobileInputType::Gyro, MobileInputType::Joystick,
                                 MobileInputType::SteeringWheel, MobileInputType::WithoutGas};
constexpr int kButtonsController = 0;
constexpr int kWithoutGasController = 4;

constexpr std::array kRenderScales{0.4f, 0.6f, 0.8f, 1.0f};
constexpr int kFallbackScaleIndex = 2;
constexpr float kCorrectedContrast = -15;

float Decibels(float volume) { return volume > 0 ? 20 * std::log10(std::min(volume, 1.0f)) : AudioMixer::kSilence; }

}  // namespace

template <class T>
void GameSettings::Keep(T Self::* setting, std::type_identity_t<T> value) {
    if (!initialized_) return;
    this->*setting = std::move(value);
    const auto stored =
        std::ranges::find(kStoredSettings, decltype(StoredSetting::field)(setting), &StoredSetting::field);
    if (stored == std::ranges::end(kStoredSettings)) throw std::out_of_range("GameSettings: a setting without a key");
    Saves().Save(stored->key, this->*setting);
}

void GameSettings::Awake() {
    if (!ClaimInstance(*this)) return;
    GetSettings();
    ApplyAll();
    Localization::changed.AddListener(this, [this] { SaveLocale(Localization::Selected().code); });
}

void GameSettings::Start() {
    if (instance == this) SetCurrentRegion(currentRegion);
}

void GameSettings::GetSettings() {
    Log::Debug("try to load settings Data");
    for (const StoredSetting& stored : kStoredSettings) {
        std::visit([&](auto field) { this->*field = Saves().Load(stored.key, this->*field); }, stored.field);
    }
    if (const int stored = Saves().Load(es_turningControll, static_cast<int>(turningControll));
        stored >= 0 && stored <= static_cast<int>(ControllVariation::Both)) {
        turningControll = static_cast<ControllVariation>(stored);
    }
    if (forceSetColorCorrection) hasColorAdjustment = true;
    initialized_ = true;
}

void GameSettings::ApplyAll() {
    SetQuality(renderQuality);
    SetRenderScale(renderScaleIndex);
    SetBloom(hasBloom);
    SetVignette(hasVignette);
    SetColorCorrection(hasColorAdjustment);
    SetMotionBlur(hasMotionBlur);
    Quality::fog = hasFog;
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

void GameSettings::SetQuality(int index) {
    Quality::level = index;
    SetRenderScale(renderScaleIndex);
    Keep(&Self::renderQuality, index);
}

void GameSettings::SetRenderScale(int index) {
    Quality::renderScale = IndexToRenderScale(index);
    Keep(&Self::renderScaleIndex, index);
}

void GameSettings::SetMaximumRenderScale() { Quality::renderScale = kRenderScales.back(); }

float GameSettings::IndexToRenderScale(int index) {
    return kRenderScales[index >= 0 && index < std::ssize(kRenderScales) ? index : kFallbackScaleIndex];
}

int GameSettings::GetRenderScaleIndex(float scale) {
    const auto found = std::ranges::find(kRenderScales, scale);
    return found == kRenderScales.end() ? kFallbackScaleIndex : static_cast<int>(found - kRenderScales.begin());
}

void GameSettings::SetBloom(bool on) {
    PostProcessing::Current().bloom.active = on;
    Keep(&Self::hasBloom, on);
}

void GameSettings::SetVignette(bool on) {
    PostProcessing::Current().vignette.active = on;
    Keep(&Self::hasVignette, on);
}

void GameSettings::SetColorCorrection(bool on) {
    PostProcessing::Current().colorAdjustments.contrast = on ? kCorrectedContrast : 0;
    PostProcessing::Current().tonemapping.active = on;
    Keep(&Self::hasColorAdjustment, on);
    Keep(&Self::hasTonemapping, on);
}

void GameSettings::SetMotionBlur(bool on) {
    PostProcessing::Current().motionBlur.active = on;
    Keep(&Self::hasMotionBlur, on);
}

void GameSettings::SetFog(bool on) {
    Quality::fog = on;
    Keep(&Self::hasFog, on);
}

void GameSettings::SetShowFPS(bool on) {
    if (!fpsTracker) return;
    fpsTracker->SetActive(on);
    Keep(&Self::showFps, on);
}

void GameSettings::SetCameraShake(bool on) {
    VehicleSettings::cameraShake = on;
    Keep(&Self::cameraShake, on);
}

void GameSettings::SetCarParticles(bool on) {
    VehicleSettings::particles = on;
    Keep(&Self::carParticles, on);
}

void GameSettings::SetCarSkidMarks(bool on) {
    VehicleSettings::skidMarks = on;
    Keep(&Self::carSkidMarks, on);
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
    if (index < 0 || index >= std::ssize(kInputTypes)) {
        return Log::Error("GameSettings: unsupported mobile controller index {}", index);
    }
    VehicleSettings::mobileInput = kInputTypes[index];
    VehicleSettings::tiltCamera = kInputTypes[index] == MobileInputType::Gyro;
    Keep(&Self::mobileController, index);
}

void GameSettings::ChangeCameraOrbitalSpeed(float speed) {
    VehicleSettings::orbitSpeed = speed;
    Keep(&Self::orbitalCameraSpeed, speed);
}

void GameSettings::SetTurningControll(ControllVariation value) {
    turningControll = value;
    if (initialized_) Saves().Save(es_turningControll, static_cast<int>(value));
}

void GameSettings::SetTurningSensitivity(float value) {
    turningSensitivity = value;
    Keep(&Self::turningSensitivity, value);
}

void GameSettings::SetAutoFindRegion(bool on) { Keep(&Self::autoFindRegion, on); }

void GameSettings::SetCurrentRegion(int value) {
    Log::Debug("Current region is {}, initialized = {}", currentRegion, initialized_ ? "True" : "False");
    Keep(&Self::currentRegion, value);
}

void GameSettings::SetLocale() {
    if (!Localization::Select(locale)) locale = Localization::Selected().code;
}

void GameSettings::SaveLocale(const std::string& code) { Keep(&Self::locale, code); }

void GameSettings::DeactivateAndActivate() {
    GetObject().SetActive(false);
    GetObject().SetActive(true);
}

}  // namespace oncoming
