// Hands requests to the workers so that one address cannot hold them all: at most a few of its requests are worked on
// at once, and the rest wait behind them while other addresses' requests go ahead.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/asio/thread_pool.hpp>

namespace oncoming {

class FairShare {
public:
    FairShare(boost::asio::thread_pool& workers, int perAddress) : workers_(workers), perAddress_(perAddress) {}

    /// Runs `job` on a worker once fewer than `perAddress` of the address's earlier jobs are running. Any thread may
    /// call this.
    void Post(const std::string& address, std::function<void()> job);

private:
    struct Queue {
        int running = 0;
        std::deque<std::function<void()>> waiting;
    };

    void Run(const std::string& address, std::function<void()> job);

    boost::asio::thread_pool& workers_;
    const int perAddress_;
    std::mutex mutex_;
    std::unordered_map<std::string, Queue> queues_;
};

}  // namespace oncoming
