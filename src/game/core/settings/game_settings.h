// The player's choices. Each setter applies its value to what it names and saves it at once.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/base/run.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// How much the road steers a race car.
enum class ControllVariation { Casual, Realistic, Both };

/// Read the values directly; change them only through the setters.
class GameSettings : public Component {
public:
    static inline PerRun<Ref<GameSettings>> instance;
    static inline PerRun<AudioMixer> audioMixerSounds;
    static inline PerRun<AudioMixer> audioMixerMusic;

    /// The store itself has changed the controls, from the first index to the second.
    static inline PerRun<Event<int, int>> changeMobileControllerEvent;

    Ref<Object> fpsTracker;

    /// In the order of the panel's buttons: buttons, tilt, joystick, wheel, no accelerator.
    int mobileController = 4;
    ControllVariation turningControll = ControllVariation::Realistic;
    float turningSensitivity = 2;
    float volumeSounds = 1;
    float volumeCarSounds = 0.5f;
    float volumeMusic = 1;
    float orbitalCameraSpeed = 100;
    int renderQuality = 2;
    int renderScaleIndex = 3;
    bool hasBloom = true;
    bool hasFog = true;
    bool hasVignette = true;
    /// Colour correction is on at every start, whatever was saved.
    bool forceSetColorCorrection = true;
    bool hasColorAdjustment = true;
    bool hasTonemapping = true;
    bool hasMotionBlur = false;
    bool showFps = false;
    bool mirrorState = false;
    bool cameraShake = false;
    bool carParticles = true;
    bool carSkidMarks = true;
    bool autoFindRegion = true;
    int currentRegion = 4;  ///< Into the game manager's regions.
    std::string locale = "en";

    void SetQuality(int index);
    void SetRenderScale(int index);
    /// For taking pictures; nothing is saved.
    void SetMaximumRenderScale();
    void RestoreRenderScale() { SetRenderScale(renderScaleIndex); }
    [[nodiscard]] static float IndexToRenderScale(int index);
    [[nodiscard]] static int GetRenderScaleIndex(float scale);

    void SetBloom(bool on);
    void SetVignette(bool on);
    void SetColorCorrection(bool on);
    void SetMotionBlur(bool on);
    void SetFog(bool on);
    void SetShowFPS(bool on);
    void SetCameraShake(bool on);
    void SetCarParticles(bool on);
    void SetCarSkidMarks(bool on);
    void SetMirrorState(bool on);

    /// 1 is full volume.
    void ChangeVolumeCar(float volume);
    void ChangeVolumeSounds(float volume);
    void ChangeVolumeMusic(float volume);

    void SetMobileController(int index);
    void ChangeCameraOrbitalSpeed(float speed);
    void SetTurningControll(ControllVariation value);
    void SetTurningSensitivity(float value);

    void SetAutoFindRegion(bool on);
    void SetCurrentRegion(int value);

    void SetLocale();
    void SaveLocale(const std::string& code);

    void DeactivateAndActivate();

private:
    void Awake() override;
    void Start() override;
    void OnSceneLoaded(int buildIndex) override;
    void GetSettings();
    void ApplyAll();
    /// Hands the drawing choices to the engine as one record.
    void PushGraphics() const;
    /// Hands the choices for cars and the chase camera to them as one record.
    void PushCars() const;

    template <class T>
    void Keep(T GameSettings::* setting, std::type_identity_t<T> value);

    bool initialized_ = false;
};

}  // namespace oncoming
