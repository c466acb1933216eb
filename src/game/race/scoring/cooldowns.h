// Lets each object count once in a while, however often it is met.
#pragma once

#include <vector>

#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace oncoming {

class Cooldowns {
public:
    /// False while the object's last turn is less than its `seconds` ago.
    [[nodiscard]] bool TakeTurn(const Object& object, float seconds) {
        std::erase_if(waiting_, [](const Entry& entry) { return Time::Now() >= entry.until; });
        if (std::ranges::any_of(waiting_, [&](const Entry& entry) { return entry.object == &object; })) return false;
        waiting_.push_back({object, Time::Now() + seconds});
        return true;
    }

private:
    struct Entry {
        Ref<const Object> object;
        double until;
    };

    std::vector<Entry> waiting_;
};

}  // namespace oncoming
