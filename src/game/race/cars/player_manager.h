// The hub of a car that can race: who drives it, its ghost mode, its hits on traffic and its remote calls.
#pragma once

#include "engine/base/run.h"
#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"
#include "services/rooms/scene/network_view.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

class CarAndGamescore;
class TrafficVehicleAIController;
class PlayerVehicelMovementController;
class VehicleAI;
class VehicleVisor;

namespace Tags {

inline constexpr char kPlayer[] = "Player";
inline constexpr char kBot[] = "bot";
inline constexpr char kTraffic[] = "Traffic";
inline constexpr char kWall[] = "Wall";

}  // namespace Tags

class PlayerManager : public Component, public CollisionListener {
public:
    /// A car has registered itself as the second player.
    static inline PerRun<Event<>> eventSetForSecondPlayer;

    /// The index of an emote to show above this car, as it came from its sender.
    Event<int> emojiReceived;
    /// The drift label of free drive, if the car has one.
    Ref<Object> inGameScoreCanvas;
    /// Holds the brake, once the race is over.
    bool brake = false;

    // Its companions, found when it wakes.
    Ref<CarController> carController;
    Ref<NetworkView> netView;
    Ref<VehicleAI> controllerAI;
    Ref<PlayerVehicelMovementController> playerVehicelMovementController;
    Ref<CarAndGamescore> carAndGamescore;
    Ref<VehicleVisor> vehicleVisor;

    void FindMyComponents();
    [[nodiscard]] bool IsBot() const;
    /// The player at this device drives it.
    [[nodiscard]] bool IsLocalPlayer() const { return !IsBot() && netView->IsMine(); }

    /// A ghost passes through traffic and barriers.
    void SetGhostPlayer(bool condition);
    void SendSecondPlayerWin();
    void SendEmoji(int index);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Takes back from the physics the traffic car that a hit handed to it, so that it goes back to its lane.
    Routine LetGoOfTraffic(Ref<TrafficVehicleAIController> traffic);
    void ResiveWin();
    void ResiveEmojiIndex(std::uint8_t index) { emojiReceived.Invoke(index); }
};

}  // namespace oncoming
