// The curves of one body. Panels, lamps and kit pieces are all laid on these, so they fit whatever the design.
// The origin is on the ground between the axles, and z points forwards.
#pragma once

#include "content/cars/model/car_design.h"
#include "content/cars/model/skin.h"

namespace oncoming {

class BodyShape {
public:
    /// `fineness` scales the number of cells: 1 is for a close look.
    BodyShape(const CarDesign& design, float fineness);
    BodyShape(const BodyShape&) = delete;

    const CarDesign& design;
    const float fineness;
    /// The size of a cell of something that is laid on the body.
    const float cell = 0.11f / fineness;
    const float halfWidth = design.size.x / 2;

    // Along z.
    const float frontAxle = design.wheelbase / 2;
    const float rearAxle = -frontAxle;
    const float nose = frontAxle + design.frontOverhang;
    const float tail = nose - design.size.z;
    const float cowl = Station(0);
    const float roofFront = Station(1);
    const float roofRear = Station(2);
    const float cabinBack = Station(3);
    const float glassEnd = Station(4);

    const float archRadius = design.wheelRadius + 0.035f + std::max(design.clearance - 0.2f, 0.0f) * 0.35f;
    const float tyreWidth = design.size.x * 0.2f - 0.125f;
    const float track = design.size.x - tyreWidth - 0.01f;

    /// By distance round the body from the middle of the nose, to the right, and by height.
    const Skin front{[this](Vec2 at) { return Wall(at.x, at.y); }};
    /// The same from the middle of the tail, to the left.
    const Skin rear{[this](Vec2 at) { return Wall(std::copysign(girth_ - std::abs(at.x), -at.x), at.y); }};
    /// The left side, by z and height.
    const Skin side{[this](Vec2 at) { return Wall(-DistanceAt(at.x), at.y); }};
    /// The bonnet and the boot, by z and x.
    const Skin deck{[this](Vec2 at) { return Vec3(at.y, DeckHeight(at.y, at.x), at.x); }};
    /// The left half of the cabin, by z and by a share that runs from the belt (0) over the top of the side windows (1)
    /// and the edge of the roof (2) to the centre line (3).
    const Skin cabin{[this](Vec2 at) { return Cabin(at.x, at.y); }};
    /// The top of the cabin, by z and x.
    const Skin roof{[this](Vec2 at) { return Roof(at.x, at.y); }};

    /// From the middle of the nose to the middle of the tail.
    [[nodiscard]] float Girth() const { return girth_; }
    /// The coordinate of `front` that lies beside z.
    [[nodiscard]] float DistanceAt(float z) const;
    /// The coordinates of `front` and `rear` at which the wheel arches begin.
    [[nodiscard]] float FrontReach() const { return DistanceAt(frontAxle + archRadius); }
    [[nodiscard]] float RearReach() const { return girth_ - DistanceAt(rearAxle - archRadius); }
    /// The height of the wall's upper edge, at a coordinate of `front`.
    [[nodiscard]] float WallTop(float distance) const { return OutlineAt(distance).top; }
    /// The radius with which the wall rolls over into the deck.
    [[nodiscard]] float Shoulder() const { return 0.03f + 0.055f * design.roundness; }
    /// The heights of the rows of the wall's mesh, from the sill to the top.
    [[nodiscard]] std::vector<float> WallRows(float distance) const;
    /// A point of a wheel arch's edge, as (z, height). 0 degrees is at the front, 180 at the back.
    [[nodiscard]] Vec2 Arch(float axle, float degrees, float margin = 0) const;
    [[nodiscard]] float DeckHeight(float x, float z) const;
    /// Half the width of the cabin where it stands on the deck.
    [[nodiscard]] float BeltHalfWidth(float z) const;
    [[nodiscard]] float BeltHeight(float z) const { return DeckHeight(BeltHalfWidth(z), z); }
    /// Fewer for a coarser body, but at least one.
    [[nodiscard]] int Count(int atFullFineness) const { return std::max(RoundToInt(atFullFineness * fineness), 1); }
    /// Whether small things, such as seams and slats, are worth their triangles.
    [[nodiscard]] bool IsDetailed() const { return fineness > 0.7f; }
    [[nodiscard]] Vec3 DriverEye() const;
    /// Front left, front right, rear left, rear right.
    [[nodiscard]] std::array<Vec3, 4> Hubs() const;

private:
    struct OutlinePoint {
        Vec2 plan;  ///< x and z, where the body is widest.
        float top = 0;
    };

    [[nodiscard]] float Station(int index) const { return nose - design.cabin[index] * design.size.z; }
    [[nodiscard]] OutlinePoint OutlineAt(float distance) const;
    [[nodiscard]] Vec3 WallPoint(Vec2 plan, float height, float top) const;
    [[nodiscard]] Vec3 Wall(float distance, float height) const;
    [[nodiscard]] float CentreHeight(float z) const;
    /// Where the side of the cabin would meet its top, as (x, height).
    [[nodiscard]] Vec2 RoofRail(float z) const;
    [[nodiscard]] Vec3 Roof(float z, float x) const;
    [[nodiscard]] Vec3 Cabin(float z, float share) const;

    /// The right half, evenly spaced.
    std::vector<OutlinePoint> outline_;
    float girth_ = 0;
};

}  // namespace oncoming
