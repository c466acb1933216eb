#include "engine/base/json.h"

namespace oncoming {
namespace {

/// Copying and writing a value recurse, so outside text must not nest without bound.
constexpr std::size_t kDeepestNesting = 64;
/// Objects up to this size find a repeated key by looking; larger ones keep an index beside their order.
constexpr std::size_t kIndexedFrom = 16;

bool IsBetweenTokens(char letter) {
    return letter == '{' || letter == '}' || letter == '[' || letter == ']' || letter == ',' || letter == ':' ||
           letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

/// Refuses what would cost the parser too much stack or time. Gives the bytes of the longest token, which the reader
/// gathers whole before it hands the token on.
std::size_t CheckBounds(std::string_view text, int mostMembers) {
    std::vector<int> memberCounts;
    bool inText = false;
    std::size_t tokenStart = 0;
    std::size_t longestToken = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (inText) {
            if (letter == '\\') ++i;
            inText = letter != '"';
        } else if (letter == '"') {
            inText = true;
        } else if (letter == '{' || letter == '[') {
            if (memberCounts.size() > kDeepestNesting) throw JsonError("nested too deeply");
            memberCounts.push_back(0);
        } else if (!memberCounts.empty()) {
            if (letter == ':' && ++memberCounts.back() > mostMembers) throw JsonError("too many members");
            if (letter == '}' || letter == ']') memberCounts.pop_back();
        }
        if (!inText && IsBetweenTokens(letter)) {
            longestToken = std::max(longestToken, i - tokenStart);
            tokenStart = i + 1;
        }
    }
    return std::max(longestToken, text.size() - std::min(tokenStart, text.size()));
}
/// Builds the tree in time that grows with the text: an ordered object's own insertion looks through all of its
/// members, which takes quadratic time. A repeated key keeps its place and takes the last value, as there.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    /// The reader keeps a token twice while it gathers it, each copy in room that doubles as it grows.
    TreeBuilder(Json& root, const JsonBounds& bounds, std::size_t longestToken) : root_(root), bounds_(bounds) {
        Reckon(4 * longestToken);
    }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override {
        Reckon(kHeapBytes + 2 * value.size());
        return Put(std::move(value));
    }
    bool binary(binary_t& value) override {
        Reckon(kHeapBytes + value.size());
        return Put(Json::binary(std::move(value)));
    }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonError(fmt::format("malformed JSON at byte {}", at));
    }

    bool key(string_t& name) override {
        Reckon(kMemberBytes + name.size());
        OpenNode& open = open_.back();
        auto& members = open.node->get_ref<Json::object_t&>();
        std::optional<std::size_t> found;
        if (members.size() < kIndexedFrom) {
            const auto at = std::ranges::find(members, name, [](const auto& member) { return member.first; });
            if (at != members.end()) found = static_cast<std::size_t>(at - members.begin());
        } else {
            if (open.index.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    open.index.emplace((members.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
            }
            if (const auto at = open.index.find(name); at != open.index.end()) found = at->second;
        }
        if (!found) {
            found = members.size();
            members.emplace_back(name, nullptr);
            if (!open.index.empty()) open.index.emplace(name, *found);
        }
        next_ = &(members.begin() + static_cast<std::ptrdiff_t>(*found))->second;
        return true;
    }

private:
    struct OpenNode {
        Json* node;
        std::unordered_map<std::string, std::size_t> index;
    };

    /// Where the next value goes.
    Json* Place() {
        if (open_.empty()) return &root_;
        Json* node = open_.back().node;
        if (node->is_array()) return &node->get_ref<Json::array_t&>().emplace_back();
        return next_;
    }
    bool Put(Json value) {
        Reckon(kValueBytes);
        *Place() = std::move(value);
        return true;
    }
    bool Open(Json empty) {
        Reckon(kValueBytes + kHeapBytes);
        Json* place = Place();
        *place = std::move(empty);
        open_.push_back({place, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // What the tree takes, at most: a value's place in a list that doubles as it grows, with the old list beside
    // the new one while it moves; a member's place likewise, and its entry in the index; a block of the heap; a
    // text, which keeps the room that it grew into while it was read.
    static constexpr std::size_t kValueBytes = 3 * sizeof(Json);
    static constexpr std::size_t kMemberBytes = 3 * sizeof(Json::object_t::value_type) + 64;
    static constexpr std::size_t kHeapBytes = 48;

    void Reckon(std::size_t bytes) {
        reckoned_ += bytes;
        if (reckoned_ > bounds_.mostMemory) throw JsonTooLarge();
        if (!bounds_.onGrowth || reckoned_ - told_ < kJsonMemoryStep) return;
        bounds_.onGrowth(reckoned_ - told_);
        told_ = reckoned_;
    }

    Json& root_;
    const JsonBounds& bounds_;
    std::size_t reckoned_ = 0;
    std::size_t told_ = 0;
    std::vector<OpenNode> open_;
    Json* next_ = nullptr;
};

constexpr std::array kComponents{"x", "y", "z", "w"};

Json WriteComponents(std::initializer_list<float> components) {
    Json object = Json::object();
    for (const float component : components) object[kComponents[object.size()]] = WriteJson(component);
    return object;
}

/// Tables may also give the components as a list.
void ReadComponents(const Json& json, std::initializer_list<float*> components) {
    detail::Expect(json.is_object() || (json.is_array() && json.size() == components.size()), "a vector");
    std::size_t i = 0;
    for (float* component : components) {
        const char* name = kComponents[i];
        if (json.is_array() || json.contains(name)) {
            detail::ReadStep(json.is_array() ? json[i] : json[name], *component, UnknownFields::Ignore, name);
        }
        ++i;
    }
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : runtime_error(path.empty() ? problem : path + ": " + problem), problem_(problem), path_(path) {}

JsonError JsonError::Inside(const std::string& step) const {
    return JsonError(problem_, step + (path_.empty() || path_.starts_with('[') ? "" : ".") + path_);
}

Json ParseJson(std::string_view text, int mostMembers) {
    return ParseJson(text, JsonBounds{.mostMembers = mostMembers});
}

Json ParseJson(std::string_view text, const JsonBounds& bounds) {
    const std::size_t longestToken = CheckBounds(text, bounds.mostMembers);
    try {
        Json root;
        TreeBuilder builder(root, bounds, longestToken);
        Json::sax_parse(text, &builder);
        return root;
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw JsonError(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("a number is out of range");
    }
}

std::string JsonText(const Json& json, bool indented) {
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Json WriteJson(float value) {
    // The double nearest to the float's shortest decimal form prints as that form: 0.85, not 0.8500000238.
    const std::string shortest = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

Json WriteJson(Vec2 value) { return WriteComponents({value.x, value.y}); }
Json WriteJson(Vec3 value) { return WriteComponents({value.x, value.y, value.z}); }
Json WriteJson(Quat value) { return WriteComponents({value.x, value.y, value.z, value.w}); }

void ReadJson(const Json& json, bool& value) {
    detail::Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void ReadJson(const Json& json, double& value) {
    detail::Expect(json.is_number(), "a number");
    value = json.get<double>();
}

void ReadJson(const Json& json, float& value) {
    const auto narrowed = static_cast<float>(FromJson<double>(json));
    detail::Expect(std::isfinite(narrowed), "a smaller number");
    value = narrowed;
}

void ReadJson(const Json& json, std::string& value) {
    detail::Expect(json.is_string(), "a text");
    value = json.get<std::string>();
}

void ReadJson(const Json& json, Vec2& value) { ReadComponents(json, {&value.x, &value.y}); }
void ReadJson(const Json& json, Vec3& value) { ReadComponents(json, {&value.x, &value.y, &value.z}); }
void ReadJson(const Json& json, Quat& value) { ReadComponents(json, {&value.x, &value.y, &value.z, &value.w}); }

void detail::Expect(bool holds, const char* what) {
    if (!holds) throw JsonError(std::string("expected ") + what);
}

std::int64_t detail::ReadWhole(const Json& json, std::int64_t lowest, std::int64_t highest) {
    Expect(json.is_number(), "a whole number");
    bool fits = !json.is_number_unsigned() || json.get<std::uint64_t>() <= INT64_MAX;
    if (json.is_number_float()) {
        const double number = json.get<double>();
        Expect(number == std::trunc(number), "a whole number");
        fits = std::abs(number) < 0x1p63;
    }
    if (fits) {
        if (const auto whole = json.get<std::int64_t>(); whole >= lowest && whole <= highest) return whole;
    }
    throw JsonError(fmt::format("expected a number from {} to {}", lowest, highest));
}

}  // namespace oncoming
