// One line of a playtest script, split into its command and arguments.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace oncoming {

/// A command is malformed, or what it asks for has not happened.
class ScriptFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Words are split at blanks, except inside double quotes, where a backslash escapes. `#` begins a comment.
/// Arguments are taken from the left, and a missing or malformed one is a `ScriptFailure`.
class ScriptLine {
public:
    explicit ScriptLine(const std::string& line);

    [[nodiscard]] bool AtEnd() const { return next_ == words_.size(); }
    [[nodiscard]] bool NextIsQuoted() const { return !AtEnd() && words_[next_].quoted; }
    [[nodiscard]] std::size_t Remaining() const { return words_.size() - next_; }

    std::string Text();
    /// Finite and not negative.
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace oncoming
