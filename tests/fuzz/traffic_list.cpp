// Reads arbitrary text as a peer's traffic list. Whatever is accepted must name waypoints that exist.
#include "engine/base/json.h"
#include "game/race/traffic/spawn_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oncoming;
    static const Waypoints waypoints(20);
    try {
        for (const SidItem& item : ParseSpawnList({reinterpret_cast<const char*>(data), size}, waypoints)) {
            static_cast<void>(waypoints.at(item.index));
            static_cast<void>(RecordOf(item));
        }
    } catch (const JsonError&) {
    }
    return 0;
}
