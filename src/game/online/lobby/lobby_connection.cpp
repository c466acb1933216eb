/*
 * Connects to the room server and brings the player into a lobby, changing once to the region of
 * the settings if automatic choice is off. The first arrival then disconnects, `OnDisconnected`
 * connects again to the chosen region, and the second arrival joins the lobby. `move_` carries
 * this through `NotYet`, `Leaving`, `Arriving` and `Done`, and the results tell the caller whether
 * a callback was part of the change.
 */
#include "game/online/lobby/lobby_connection.h"

#include "engine/base/random.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "services/rooms/scene/network.h"
#include "vehicle/dashboard/info_label.h"

namespace oncoming {
namespace {

constexpr int kGuestNumbers = 999;
constexpr int kRoomNumbers = 9999;

std::string Nickname(std::string_view guestPrefix) {
    const std::string& name = DataBase::playerMainData.playerName.Value();
    // A player who still has the default name gets the prefix and a number, so "Guest" may become
    // "Guest57".
    return name == PlayerMainData::kDefaultName ? fmt::format("{}{}", guestPrefix, Random().Range(0, kGuestNumbers))
                                                : name;
}

/// Empty, which leaves the choice to the server, for a setting that names none.
std::string ChosenRegion() {
    const std::vector<std::string>& regions = GameManager::instance->regions;
    const int index = GameSettings::instance->currentRegion;
    return index >= 0 && index < std::ssize(regions) ? regions[index] : "";
}

}  // namespace

void LobbyConnection::Connect(std::string_view guestPrefix, Naming naming) {
    UISettingsController::Get().LockRegion(true);
    const bool connected = Network::IsConnected();
    // On a live connection `OnConnect` keeps the nickname, while other naming sets it anew and
    // then stops before connecting.
    if (connected && naming == Naming::OnConnect) return;
    Network::Client().SetNickname(Nickname(guestPrefix));
    if (connected) return;
    Log::Debug("Connecting to server");
    InfoLabel::Show(Localization::Get("online.entering_lobby"));
    Network::Client().Connect();
}

bool LobbyConnection::StaysConnected(bool attemptToConnect) const {
    // Once the change has begun this holds, so the second arrival is not sent away again.
    return GameSettings::instance->autoFindRegion || !attemptToConnect || move_ != Move::NotYet;
}

bool LobbyConnection::OnConnectedToMaster(bool attemptToConnect) {
    if (!StaysConnected(attemptToConnect)) {
        // Set before disconnecting, because `OnDisconnected` tells by it that this loss is
        // intended.
        move_ = Move::Leaving;
        Network::Disconnect();
        return false;
    }
    if (move_ == Move::Arriving) move_ = Move::Done;
    Log::Debug("Entering to lobby");
    InfoLabel::Show(Localization::Get("online.entering_lobby"));
    Network::Client().JoinLobby();
    RecordRegion();
    return true;
}

bool LobbyConnection::OnDisconnected() {
    Log::Debug("Disconect");
    // Losing the connection on the way means that the chosen region could not be reached. It is
    // noted and the change ends, so the next check returns false instead of trying again.
    if (move_ == Move::Arriving) {
        move_ = Move::Done;
        refusedRegion_ = ChosenRegion();
    }
    if (move_ != Move::Leaving) return false;
    move_ = Move::Arriving;
    Network::Client().Connect(ChosenRegion());
    return true;
}

void LobbyConnection::RecordRegion() {
    const std::vector<std::string>& regions = GameManager::instance->regions;
    const std::string& code = Network::Client().Region();
    const auto found = std::ranges::find(regions, code);
    // A region missing from the game's own list leaves the index and the shown region as they
    // were.
    if (found == regions.end()) {
        return Log::Debug("как я понял регион не был найден ТК он использует то чего нет в нашем индексе {}", code);
    }
    regionIndex_ = static_cast<int>(found - regions.begin());
    UISettingsController::Get().ShowRegion(regionIndex_);
}

int RandomRoomNumber() { return Random().Range(0, kRoomNumbers); }

}  // namespace oncoming
