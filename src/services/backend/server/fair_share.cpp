/*
 * Limits how many jobs of one address are with the workers at once. Post either queues a job or
 * counts it as running and gives it to Run, and a finished job hands its place to the oldest
 * waiting one. The mutex guards the queues and is not held while a job runs.
 */
#include "services/backend/server/fair_share.h"

#include <boost/asio/post.hpp>

namespace oncoming {

void FairShare::Post(const std::string& address, std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        Queue& queue = queues_[address];
        if (queue.running >= perAddress_) {
            queue.waiting.push_back(std::move(job));
            return;
        }
        ++queue.running;
    }
    Run(address, std::move(job));
}

void FairShare::Run(const std::string& address, std::function<void()> job) {
    boost::asio::post(workers_, [this, address, job = std::move(job)]() mutable {
        job();
        std::function<void()> next;
        {
            const std::scoped_lock lock(mutex_);
            const auto queue = queues_.find(address);
            if (queue->second.waiting.empty()) {
                // The count drops only when nothing waits, since otherwise the next job inherits
                // the place. Erasing at zero keeps idle addresses out of the map.
                if (--queue->second.running == 0) queues_.erase(queue);
                return;
            }
            next = std::move(queue->second.waiting.front());
            queue->second.waiting.pop_front();
        }
        // Behind the other addresses' requests that came meanwhile.
        Run(address, std::move(next));
    });
}

}  // namespace oncoming
