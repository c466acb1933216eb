/*
 * Splits a script line into words up front, then hands them out from left to right through a
 * cursor that only moves forward.
 */
#include "app/playtest/script_line.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace oncoming {

ScriptLine::ScriptLine(const std::string& line) {
    std::istringstream stream(line);
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        Word& word = words_.emplace_back();
        word.quoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text))) throw ScriptFailure("a quote is not closed");
    }
}

std::string ScriptLine::Text() {
    if (AtEnd()) throw ScriptFailure("an argument is missing");
    return words_[next_++].text;
}

float ScriptLine::Number() {
    const std::string text = Text();
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` is content with a leading part of the text, as the 5 of `5s`, and it also reads
    // `inf` and `nan`, so the end and finiteness are checked too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) || number < 0) {
        throw ScriptFailure(fmt::format("\"{}\" is not a number of 0 or more", text));
    }
    return number;
}

}  // namespace oncoming
