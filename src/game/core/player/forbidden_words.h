// Words that a nickname should not be made of, such as the names of the game's own staff.
#pragma once

#include <fmt/format.h>

#include "engine/base/json.h"

namespace oncoming {

struct ForbiddenWords {
    std::vector<std::string> words;
    /// The asset that the list was read from.
    std::string pathToFile;

    void Check() const {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            if (word.empty() || word.find_first_of(" \t\n") != std::string::npos)
                throw JsonError("a word is empty or holds a blank", fmt::format("words[{}]", i));
        }
    }
};
BOOST_DESCRIBE_STRUCT(ForbiddenWords, (), (words, pathToFile))

}  // namespace oncoming
