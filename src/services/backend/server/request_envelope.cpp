/*
 * Cuts the text of a JSON object into its top-level members and leaves their values unparsed.
 * Split walks the text by position and parses only the keys, while EndOfValue finds each value's
 * end by its quotes and brackets. A value can thus be malformed inside and still be split off.
 */
#include "services/backend/server/request_envelope.h"

namespace oncoming {
namespace {

bool IsSpace(char letter) { return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

JsonError MalformedAt(std::size_t at) { return JsonError(fmt::format("malformed JSON at byte {}", at)); }

void Expect(std::string_view text, std::size_t at, char letter) {
    if (at >= text.size() || text[at] != letter) throw MalformedAt(at);
}

void ExpectEnd(std::string_view text, std::size_t at) {
    if (SkipSpace(text, at) != text.size()) throw MalformedAt(at);
}

/// Just past the text that begins at `at` with its quote.
std::size_t EndOfText(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    throw JsonError("a text is not closed");
}

/// Just past the value that begins at `at`. Only its outline is followed: the parse of its text checks the rest.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
    std::size_t depth = 0;
    while (at < text.size()) {
        const char letter = text[at];
        if (letter == '"') {
            at = EndOfText(text, at);
        } else if (letter == '{' || letter == '[') {
            ++depth;
            ++at;
        } else if (letter == '}' || letter == ']') {
            // This bracket closes the object around the value, so it is left for the caller.
            if (depth == 0) return at;
            --depth;
            ++at;
        } else if (depth == 0 && (letter == ',' || IsSpace(letter))) {
            return at;
        } else {
            ++at;
        }
        // Texts, objects and lists end with their own last character. Numbers and words have none
        // and run on to a comma, space or bracket. In [1,2], the inner comma is passed at depth 1
        // and the end is just after the bracket.
        if (depth == 0 && (letter == '"' || letter == '}' || letter == ']')) return at;
    }
    if (depth > 0) throw JsonError("an object or a list is not closed");
    return at;
}

}  // namespace

RequestEnvelope::RequestEnvelope(std::string_view text, const JsonBounds& bounds) : members_(Split(text, bounds)) {}

std::optional<std::string_view> RequestEnvelope::Member(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? std::nullopt : std::optional(found->second);
}

RequestEnvelope::Members RequestEnvelope::Split(std::string_view text, const JsonBounds& bounds) {
    Members members;
    std::size_t at = SkipSpace(text, 0);
    Expect(text, at, '{');
    at = SkipSpace(text, at + 1);
    // Handled apart because the loop demands a member each time round, which is also why a comma
    // before the closing brace is refused.
    if (at < text.size() && text[at] == '}') {
        ExpectEnd(text, at + 1);
        return members;
    }
    for (int count = 1;; ++count) {
        // Checked before the member is read, so exactly mostMembers are accepted and one more is
        // refused unread.
        if (count > bounds.mostMembers) throw JsonError("too many members");
        Expect(text, at, '"');
        const std::size_t keyEnd = EndOfText(text, at);
        const Json key = ParseJson(text.substr(at, keyEnd - at), bounds);
        at = SkipSpace(text, keyEnd);
        Expect(text, at, ':');
        at = SkipSpace(text, at + 1);
        const std::size_t valueEnd = EndOfValue(text, at);
        // Nothing stands where the value should be, as in {"a":,}.
        if (valueEnd == at) throw MalformedAt(at);
        members.insert_or_assign(key.get<std::string>(), text.substr(at, valueEnd - at));
        at = SkipSpace(text, valueEnd);
        if (at < text.size() && text[at] == ',') {
            at = SkipSpace(text, at + 1);
            continue;
        }
        Expect(text, at, '}');
        ExpectEnd(text, at + 1);
        return members;
    }
}

}  // namespace oncoming
