/*
 * An owner and its references share one flag, and the owner lists its jobs by weak pointer, so
 * listing a job does not keep it alive.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/failure.h"

namespace oncoming {

void Tracked::Adopt(const std::shared_ptr<Job>& job, Job::Kind kind) const {
    if (IsDestroyed()) return job->Cancel();
    // Finished jobs are dropped here, which keeps a long-lived owner's list from growing.
    std::erase_if(jobs_, [](const OwnedJob& owned) {
        const auto held = owned.job.lock();
        return !held || !held->IsRunning();
    });
    jobs_.push_back({job, kind});
}

void Tracked::CancelJobs(Job::Kind kind) const {
    // A copy, because unwinding a job may start another.
    for (const OwnedJob& owned : std::vector(jobs_)) {
        if (const auto job = owned.job.lock(); job && owned.kind == kind) job->Cancel();
    }
}

void Tracked::Expire() {
    *alive_ = false;
    // The flag is already false, so a job adopted during these cancellations is cancelled at once.
    for (const OwnedJob& owned : std::exchange(jobs_, {})) {
        if (const auto job = owned.job.lock()) job->Cancel();
    }
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("used an empty reference to " + name);
}

}  // namespace oncoming
