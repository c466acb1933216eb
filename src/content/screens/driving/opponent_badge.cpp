#include "content/screens/driving/opponent_badge.h"

#include "content/screens/kit/kit.h"
#include "engine/widgets/world_canvas.h"
#include "game/race/minimap/opponent_markers.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kMetresPerUnit = 0.0062f;
constexpr Vec2 kSize{96, 112};
/// Its start size is that of a sign on the roof, so it grows fast enough to stay readable at the far end of the road.
constexpr float kGrowthPerMetre = 0.09f;

}  // namespace

void AddOpponentBadge(Object& car, float roofHeight) {
    Object& anchor = car.AddChild("Opponent badge");
    anchor.SetLocalPosition(kUp * (roofHeight + 0.1f));
    auto& marker = anchor.Add<InGameAvatarCanvas>();
    marker.borderColors = {kAccent, kDanger, kInfo, kGold};
    marker.growthPerMetre = kGrowthPerMetre;

    Column(
        Heading().Into(marker.distanceLabel).Shadowed().Centered(),
        Block(kWhite).Into(marker.borderImage).Pad(2).Holding({Illustration().Size(kTarget).Into(marker.avatarImage)}),
        Icon("menu-down").Into(marker.arrowImage))
        .Gap(0)
        .Size(kSize.x, kSize.y)
        .AlignChildren(Align::Center, Align::End)
        .With<WorldCanvas>()
        .Into(marker.badge)
        .Hidden()
        .AddTo(anchor);
    marker.badge->SetLocalScale(Vec3(kMetresPerUnit));
    marker.badge->SetLocalPosition(kUp * kSize.y / 2.0f * kMetresPerUnit);
}

}  // namespace oncoming
