// A variable of the process's environment, set for as long as it is held.
#pragma once

#include <optional>
#include <string>

namespace oncoming {

/// Puts back what the variable held before, or unsets it, when it ends.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::string& value);
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable();

private:
    std::string name_;
    std::optional<std::string> earlier_;
};

}  // namespace oncoming
