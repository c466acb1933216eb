/*
 * Reads and writes the database tree on behalf of one installation, known by a secret kept in a
 * file. Reads, writes and transactions take a turn on order_ and keep it until their reply has
 * come, which gives them their order. The connection check stands outside that order and uses the
 * background queue.
 */
#include "services/backend/client/database_client.h"

#include "engine/base/files.h"
#include "services/backend/protocol/secrets.h"

namespace oncoming {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kKeyRandomBytes = 8;
constexpr int kMostSwaps = 100;

std::string LoadOrMakeSecret(const std::filesystem::path& file) {
    std::string secret = std::filesystem::exists(file) ? ReadFile(file) : "";
    // 32 bytes make 64 hex digits. A file of another length is replaced by a new secret, and the
    // device id made from it changes too.
    if (secret.size() != 2 * kSecretBytes) {
        secret = RandomHex(kSecretBytes);
        WriteFile(file, secret, FileAccess::OwnerOnly);
    }
    return secret;
}

}  // namespace

DatabaseClient::DatabaseClient(RequestQueue& requests, RequestQueue& background,
                               const std::filesystem::path& secretFile)
    : requests_(requests),
      background_(background),
      secret_(LoadOrMakeSecret(secretFile)),
      deviceId_(DeviceIdOf(secret_)) {}

std::string DatabaseClient::NewKey() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The time is padded to 14 digits, so 255 microseconds become 000000000000ff and text order
    // follows time. The random tail tells apart keys made in the same microsecond.
    return fmt::format("{:014x}{}", now / std::chrono::microseconds(1), RandomHex(kKeyRandomBytes));
}

Task<Json> DatabaseClient::Read(std::string path) {
    if (path == kConnectedPath) {
        // Callers that come while a check is running share its answer.
        if (!connectionCheck_.IsRunning()) connectionCheck_ = CheckConnection();
        co_return co_await Task(connectionCheck_);
    }
    const auto turn = co_await order_.Acquire();
    co_return co_await requests_.Send(BackendRequest::ReadNode{secret_, std::move(path)});
}

Task<> DatabaseClient::Set(std::string path, Json value) { return Write({{std::move(path), std::move(value)}}); }

Task<> DatabaseClient::Update(std::string path, Json children) {
    std::map<std::string, Json> values;
    // With path "cars/7" the child "paint/color" becomes "cars/7/paint/color". The values then
    // travel in one request.
    for (auto& [child, value] : children.items()) values[path + "/" + child] = std::move(value);
    return Write(std::move(values));
}

Task<Json> DatabaseClient::Transact(std::string path, std::function<Json(Json)> change) {
    const auto turn = co_await order_.Acquire();
    Json current = co_await requests_.Send(BackendRequest::ReadNode{secret_, path});
    for (int attempt = 0; attempt < kMostSwaps; ++attempt) {
        // The swap succeeds if the node still equals current. Say 5 was read and change makes 6,
        // but another device wrote 8: the reply brings 8, and the next attempt offers 9. As change
        // may run up to 100 times, it must bear repeating.
        const auto outcome = co_await requests_.Send(BackendRequest::SwapNode{secret_, path, current, change(current)});
        if (outcome.swapped) co_return outcome.current;
        current = outcome.current;
    }
    throw BackendError("the node keeps changing");
}

Task<Json> DatabaseClient::CheckConnection() {
    try {
        const auto directory = co_await background_.Send(BackendRequest::Status{});
        if (onDirectory) onDirectory(directory);
        co_return true;
    } catch (const BackendError& error) {
        // A refusal for too many requests is still an answer, so it counts as connected; other
        // errors read as false.
        co_return error.code == BackendCode::TooManyRequests;
    }
}

Task<> DatabaseClient::Write(std::map<std::string, Json> values) {
    // Named so that the turn lasts until the reply; as a temporary it would end at once.
    const auto turn = co_await order_.Acquire();
    co_await requests_.Send(BackendRequest::WriteNodes{secret_, std::move(values)});
}

}  // namespace oncoming
