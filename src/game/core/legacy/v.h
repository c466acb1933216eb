// Values that the older parts of the game leave for each other. They are never saved and never reset.
#pragma once

#include <string>
#include <vector>

#include "engine/base/run.h"
#include "engine/scene/scene.h"

namespace oncoming {

class ColorPicker;
class ExteriorTuning;
class Font;
class RenderTexture;
class Slider;
struct OneVinylData;
struct RoomPlayer;

struct V {
    // Used by the older vinyl editor.
    static inline PerRun<Ref<Object>> car;
    static inline PerRun<Ref<ExteriorTuning>> exteriorTuning;
    static inline PerRun<std::shared_ptr<std::vector<OneVinylData>>> AllVinyls;
    static inline PerRun<std::vector<const Font*>> fonts;
    static inline PerRun<Ref<ColorPicker>> mainColorPicker;
    /// The selected vinyl's transparency.
    static inline PerRun<Ref<Slider>> mainScrollBarColor;
    static inline PerRun<int> MaxAllowedStickers{230};
    static inline PerRun<int> MaxAllowedWindowVinyls{150};
    static inline PerRun<int> MaxAllowedPlateVinyls{100};
    static inline PerRun<bool> LowRAM{false};
    static inline PerRun<std::vector<std::shared_ptr<RenderTexture>>> AllRenderTextures;

    // Written by the older free-drive lobby.
    static inline PerRun<int> sceneMode{0};
    static inline PerRun<std::string> spawnLoc;
    static inline PerRun<bool> isMatchmaking{true};

    static inline PerRun<bool> CarExchangeWasSend{false};
    static inline PerRun<Event<>> OnSceneLoaded;
    static inline PerRun<Event<const RoomPlayer&>> OnPlayerConnected;
    static inline PerRun<Event<const RoomPlayer&>> OnPlayerDisconnected;

    static void SceneLoaded() { OnSceneLoaded.Invoke(); }
    static void PlayerConnected(const RoomPlayer& player) { OnPlayerConnected.Invoke(player); }
    static void PlayerDisconnected(const RoomPlayer& player) { OnPlayerDisconnected.Invoke(player); }
    static void ResetOnSceneLoaded() { OnSceneLoaded.RemoveAllListeners(); }

    static void Reset() {
        ResetOnSceneLoaded();
        OnPlayerConnected.RemoveAllListeners();
        OnPlayerDisconnected.RemoveAllListeners();
    }

    /// Their names. Only one scene is loaded at a time.
    [[nodiscard]] static std::vector<std::string> GetAllLoadedScenes() { return {Scene::ActiveName()}; }
};

}  // namespace oncoming
