// The soak tests run briefly and repeatably by default, and longer or on another seed when the environment says so.
#pragma once

#include <cstdlib>
#include <iostream>

namespace oncoming {

inline int SoakSetting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : fallback;
    std::cout << name << '=' << value << std::endl;
    return value;
}

}  // namespace oncoming
