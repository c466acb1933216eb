// A list of links for buttons to open.
#pragma once

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"

namespace oncoming {

class OpenMultipleLinks : public Component {
public:
    std::vector<std::string> URLs;

    // An index below zero or past the end is logged and opens nothing, so an empty list refuses
    // every index. std::ssize keeps the comparison signed.
    void OpenURL(int index) const {
        if (index < 0 || index >= std::ssize(URLs))
            return Log::Error("Index out of range. Please, provide a valid index.");
        if (!Application::OpenUrl(URLs[index])) Log::Warning("{} could not be opened", URLs[index]);
    }
};

}  // namespace oncoming
