// The game's door to the room service. All of it may be used offline.
#pragma once

#include "engine/base/task.h"
#include "engine/scene/object.h"
#include "services/rooms/client/room_client.h"
#include "services/rooms/scene/network_behaviour.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming::Network {

/// For connecting and matchmaking. The answers go to every `NetworkBehaviour`.
[[nodiscard]] RoomClient& Client();

[[nodiscard]] inline bool IsConnected() { return Client().IsConnected(); }
[[nodiscard]] inline bool InRoom() { return Client().Room() != nullptr; }
[[nodiscard]] inline const RoomPlayer& LocalPlayer() { return Client().LocalPlayer(); }
[[nodiscard]] inline bool IsMaster() { return InRoom() && Client().MasterActor() == LocalPlayer().actorNumber; }
/// Milliseconds on the clock that all players share; wraps round.
[[nodiscard]] inline int ServerTime() { return Client().ServerTime(); }
inline void Disconnect() { Client().Disconnect(); }

/// Lets players create that template, whose top object must carry a `NetworkView`.
void RegisterTemplate(std::string path, Template source);
/// Creates the template at the top of every player's scene, also for those who join later; outside a room, only here.
/// The copies go when this object is destroyed or this player leaves. Throws for an unknown path.
Object& Instantiate(const std::string& path, Vec3 position, Quat rotation);

/// Loads a scene for this player. Whatever arrives meanwhile waits until the new scene has started.
Task<> LoadLevel(std::string_view scene);

/// For the game loop, first in every frame: delivers what has arrived and sends the streams.
void Pump();
/// For the game loop: ends the connection, with no callbacks.
void Shutdown();

}  // namespace oncoming::Network
