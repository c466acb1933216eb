/*
 * Checks the small value types that the engine builds on: JSON records and their errors,
 * rotations, colours and events. Several cases go out and back, to text, Euler angles or HSV, and
 * compare the result with what went in.
 */
#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/files.h"
#include "engine/base/ordered_map.h"

namespace oncoming {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The first letter of Сlutch is Cyrillic, so a name outside ASCII goes through JSON as well. Typed
// with a Latin C, it would be a different name.
BOOST_DEFINE_ENUM_CLASS(Part, Tyre, Сlutch)

struct Order {
    OrderedMap<Part, float> grip;
    std::vector<Vec3> stops;
    std::uint8_t count = 1;
};
BOOST_DESCRIBE_STRUCT(Order, (), (grip, stops, count))

TEST(Json, RecordsKeepOrderNamesAndShortFloats) {
    // Сlutch is put in before Tyre, against the order of the enum, to show that the map keeps the
    // order of insertion.
    const Order order{{{Part::Сlutch, 0.85f}, {Part::Tyre, 1}}, {{1, 2, 0.1f}}, 3};
    const std::string text = JsonText(ToJson(order));
    EXPECT_EQ(text, R"({"grip":{"Сlutch":0.85,"Tyre":1.0},"stops":[{"x":1.0,"y":2.0,"z":0.1}],"count":3})");
    EXPECT_EQ(FromJson<Order>(ParseJson(text)).grip, order.grip);
    // A bare number is read as the enumerator's value, and Сlutch is 1.
    EXPECT_EQ(FromJson<Part>(1), Part::Сlutch);
}

TEST(Json, AnErrorNamesTheField) {
    // The bounds come from the field types: 256 is one too many for an eight-bit count, and 1e60
    // fits a double but not a float.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"count":256})", "count: expected a number from 0 to 255"},
        {R"({"count":1e300})", "count: expected a number from"},
        {R"({"stops":[{},{"y":"up"}]})", "stops[1].y: expected a number"},
        {R"({"grip":{"Wing":1}})", "grip: \"Wing\" is not one of"},
        {R"({"grip":{"Tyre":1e60}})", "grip.Tyre: expected a smaller number"},
        {R"({"cuont":1})", "cuont: there is no such field"},
        {"{", "malformed"},
        {std::string(10000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { (void)FromJson<Order>(ParseJson(text), UnknownFields::Reject); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { (void)LoadTable<Order>("tables/none.json"); }, ThrowsMessage<FatalError>(HasSubstr("none.json")));
}

TEST(Json, ARepeatedKeyKeepsItsPlaceAndTheLastValueInNarrowAndWideObjects) {
    for (const int width : {3, 40}) {
        // The keys k0 and k1 are written first with their numbers and then again at the end. The
        // size must stay at the width, k0 must stay in front, and the later values must win,
        // inside the nested object too.
        std::string text = "{";
        for (int i = 0; i < width; ++i) text += fmt::format("\"k{}\":{},", i, i);
        text += R"("k1":[{"a":1,"a":2}],"k0":null})";
        const Json json = ParseJson(text);
        ASSERT_EQ(json.size(), static_cast<std::size_t>(width)) << width;
        EXPECT_EQ(json.begin().key(), "k0");
        EXPECT_TRUE(json["k0"].is_null());
        EXPECT_EQ(json["k1"], ParseJson(R"([{"a":2}])"));
        EXPECT_EQ(json["k2"], 2);
    }
}

TEST(Rotations, TurnLeftHandedAndReadBack) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
    // These angles are already in the range that is read back, such as 300 rather than -60. At x =
    // 90 the turns about y and z share an axis, so the whole turn is read back as y.
    for (const Vec3 angles : {Vec3(0), Vec3(20, 200, 350), Vec3(300, 45, 180), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(Euler(angles)), angles), 0.01f);
    }
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.1f);
}

TEST(Colors, SurviveHsv) {
    // White has no saturation and so no hue of its own, yet must come back white.
    for (const Color color : {Color{1, 0, 1}, Color{0.2f, 0.6f, 0.4f}, kWhite}) {
        EXPECT_LT(glm::distance(Color::FromHsv(color.ToHsv()).Linear(), color.Linear()), 1e-5f);
    }
}

struct Counter final : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Events, SkipDestroyedOwnersAndChangeOnlyForLaterCalls) {
    Event<int> event;
    Counter counter;
    auto doomed = std::make_unique<Counter>();
    // On each call this listener destroys the next one's owner, and takes away one of the
    // counter's two registrations. The removal counts only from the following call.
    const Subscription first = event.AddListener([&](int) {
        doomed.reset();
        event.RemoveListener(&counter, &Counter::Add);
    });
    event.AddListener(doomed.get(), [](int) { ADD_FAILURE(); });
    event.AddListener(&counter, &Counter::Add);
    event.AddListener(&counter, &Counter::Add);

    for (const int amount : {1, 10, 100}) event.Invoke(amount);
    // The first call still reaches both registrations, 1 + 1, the second reaches the one left, 10,
    // and the third reaches none.
    EXPECT_EQ(counter.total, 12);
}

TEST(Events, AListenerWithoutAnOwnerLastsAsLongAsItsSubscription) {
    Event<int> event;
    int total = 0;
    Subscription kept;
    {
        Subscription moved = event.AddListener([&](int amount) { total += amount; });
        const Subscription dropped = event.AddListener([&](int) { total += 1000; });
        // Moving the subscription out keeps its listener beyond this block, while the dropped one
        // ends here and never adds its 1000.
        kept = std::move(moved);
    }
    event.Invoke(1);
    kept = {};
    event.Invoke(10);
    EXPECT_EQ(total, 1);
}

}  // namespace
}  // namespace oncoming
