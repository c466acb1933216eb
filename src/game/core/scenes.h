// The scenes that the game loads by the name of their member.
#pragma once

#include "engine/base/enum.h"
#include "engine/scene/scene.h"

namespace oncoming {

/// The first is the menu with the garage.
BOOST_DEFINE_ENUM_CLASS(Scenes, NetTest_Launcher, LocationSwitcherTest, LocationPerformanceTest,
                        LocationPerformanceTestDesert, FreeDriveTest)

inline constexpr int kMenuBuildIndex = 0;

inline Task<> LoadScene(Scenes scene) { return Scene::Load(NameOf(scene)); }
inline Task<> LoadMenuScene() { return LoadScene(Scenes::NetTest_Launcher); }
[[nodiscard]] inline bool InMenuScene() { return Scene::ActiveName() == NameOf(Scenes::NetTest_Launcher); }

}  // namespace oncoming
