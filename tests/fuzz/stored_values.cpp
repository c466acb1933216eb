// Reads arbitrary text as each kind of value in the save file. Whatever is accepted must survive being saved again.
#include "engine/base/json.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/cars/vehicle_upgrade_pool.h"
#include "game/core/player/player_vehicle_info.h"

namespace oncoming {
namespace {

template <class T>
void ReadAs(const Json& stored) {
    T value{};
    try {
        ReadInto(stored, value);
    } catch (const JsonError&) {
        // A refusal ends the attempt for this type alone; the caller goes on to the next.
        return;
    }
    const std::string saved = JsonText(ToJson(value));
    // Compares the two saved texts and not the input, which may be written differently and still
    // mean the same. This stands outside the try block, so a JsonError on reading back fails the
    // run.
    if (JsonText(ToJson(FromJson<T>(ParseJson(saved)))) != saved) std::abort();
    // The result is dropped; what counts is that the sum can be done on accepted data.
    if constexpr (std::same_as<T, VehicleData>) static_cast<void>(value.GetVehiclePerformance().Power());
}

}  // namespace
}  // namespace oncoming

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oncoming;
    Json stored;
    try {
        stored = ParseJson({reinterpret_cast<const char*>(data), size});
    } catch (const JsonError&) {
        return 0;
    }
    ReadAs<std::int64_t>(stored);
    ReadAs<float>(stored);
    ReadAs<std::vector<VehicleName>>(stored);
    ReadAs<VehicleData>(stored);
    ReadAs<OrderedMap<VehicleName, PlayerVehicleInfo>>(stored);
    // Taking the field's own type keeps this in step with its declaration.
    ReadAs<decltype(VehicleUpgradePool::Data)>(stored);
    ReadAs<decltype(CompanySaveDataBase::enemyStates)>(stored);
    return 0;
}
