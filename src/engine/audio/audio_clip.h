// A sound, as samples. It is plain data, so a worker thread may make one.
#pragma once

#include <memory>
#include <vector>

namespace oncoming {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;  ///< One channel, in -1..1.

    [[nodiscard]] float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace oncoming
