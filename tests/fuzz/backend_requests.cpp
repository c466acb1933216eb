// Sends the backend an arbitrary request: a path, a space, and a body. It may refuse, but must not fail.
#include "services/backend/protocol/secrets.h"
#include "services/backend/server/backend_service.h"

namespace oncoming {
namespace {

/// The fuzzer cannot guess credentials, so it writes these words for them.
std::map<std::string, std::string> MakeCredentials(BackendService& service) {
    const std::string session =
        service.Answer(BackendRequest::SignUp::kPath, R"({"email":"a@b.c","password":"sesame"})");
    const std::string secret = RandomHex(32);
    return {{"TOKEN", ParseJson(session)["token"]}, {"SECRET", secret}, {"DEVICE", DeviceIdOf(secret)}};
}

void Send(std::string request) {
    static BackendService service(":memory:", {});
    static const auto credentials = MakeCredentials(service);
    for (const auto& [word, value] : credentials) {
        for (std::size_t at = 0; (at = request.find(word, at)) != std::string::npos;)
            request.replace(at, word.size(), value);
    }
    const std::size_t space = request.find(' ');
    try {
        (void)service.Answer(request.substr(0, space), request.substr(space + 1));
    } catch (const BackendError&) {
    }
}

}  // namespace
}  // namespace oncoming

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oncoming::Send({data, data + size});
    return 0;
}
