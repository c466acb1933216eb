// Values that the older parts of the game leave for each other. They are never saved and never reset.
#pragma once

#include <string>
#include <vector>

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
    static inline Ref<Object> car;
    static inline Ref<ExteriorTuning> exteriorTuning;
    static inline std::shared_ptr<std::vector<OneVinylData>> AllVinyls;
    static inline std::vector<const Font*> fonts;
    static inline Ref<ColorPicker> mainColorPicker;
    /// The selected vinyl's transparency.
    static inline Ref<Slider> mainScrollBarColor;
    static inline int MaxAllowedStickers = 230;
    static inline int MaxAllowedWindowVinyls = 150;
    static inline int MaxAllowedPlateVinyls = 100;
    static inline bool LowRAM = false;
    static inline std::vector<std::shared_ptr<RenderTexture>> AllRenderTextures;

    // Written by the older free-drive lobby.
    static inline int sceneMode = 0;
    static inline std::string spawnLoc;
    static inline bool isMatchmaking = true;

    static inline bool CarExchangeWasSend = false;
    static inline Event<> OnSceneLoaded;
    static inline Event<const RoomPlayer&> OnPlayerConnected;
    static inline Event<const RoomPlayer&> OnPlayerDisconnected;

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
