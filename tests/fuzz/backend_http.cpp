// Sends the backend's HTTP layer arbitrary bytes as they would arrive on a connection: requests one after another,
// each screened once its header is in. It may refuse any of them, but must not fail.
#include "services/backend/server/backend_http.h"

namespace oncoming {
namespace {

void Serve(std::string_view bytes) {
    static const BackendLimits limits;
    static BackendService service(":memory:", {}, limits);
    static BackendHttp gate(service, limits);
    boost::beast::error_code error;
    while (!bytes.empty()) {
        http::request_parser<http::string_body> parser;
        parser.header_limit(static_cast<std::uint32_t>(limits.largestHeader));
        parser.body_limit(BackendRequest::kLargest);
        parser.eager(true);
        std::size_t used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
        if (error || !parser.is_header_done()) return;
        bytes.remove_prefix(used);
        const auto length = parser.content_length();
        const auto verdict = gate.Screen(parser.get().base(), length ? std::optional(*length) : std::nullopt, "fuzz");
        if (std::holds_alternative<HttpResponse>(verdict)) return;
        parser.body_limit(std::get<std::size_t>(verdict));
        while (!parser.is_done() && !bytes.empty()) {
            used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
            if (error) return;
            bytes.remove_prefix(used);
            if (used == 0) return;
        }
        if (!parser.is_done()) return;
        (void)gate.Answer(parser.release(), "fuzz");
    }
}

}  // namespace
}  // namespace oncoming

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oncoming::Serve({reinterpret_cast<const char*>(data), size});
    return 0;
}
