// The coroutines that have begun and are not yet unwound, so that the end of the game can reach those without an owner.
#pragma once

#include <unordered_set>

namespace oncoming {

class TaskState;

/// Never destroyed: statics that own tasks cancel them as the process ends.
inline std::unordered_set<TaskState*>& TasksWithFrames() {
    static auto* const tasks = new std::unordered_set<TaskState*>;
    return *tasks;
}

}  // namespace oncoming
