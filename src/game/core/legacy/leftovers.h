// What an earlier version's scenes and data still name. None of it has any effect on the game.
#pragma once

#include "engine/scene/component.h"

namespace oncoming {

class TrafficData : public Component {};
class UnlockerFPS : public Component {};
class TestNetSpawn : public Component {};

class VAO_MeshInfo : public Component {
    void Awake() override { Destroy(); }
};

namespace ShaderPropertyIDs {

inline constexpr char IridescenceThickness[] = "_IridescenceThickness";
inline constexpr char IridescencePower[] = "_Iridescence_Power";
inline constexpr char DirtColor[] = "_MaskColor";
inline constexpr char DirtAmount[] = "_MaskValue";
inline constexpr char Shininess[] = "_Shininess";
inline constexpr char Smoothness[] = "_Smoothness";

}  // namespace ShaderPropertyIDs
}  // namespace oncoming
