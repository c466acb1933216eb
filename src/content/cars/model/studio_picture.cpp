/*
 * Draws a mesh on the processor: points are projected and scaled to fit, triangles are rasterized
 * against a depth kept for each pixel, and the hits are shaded afterwards. Shading therefore runs
 * once for each covered pixel, however many triangles overlap there. The work is done at a
 * multiple of the wanted size, and the final reduction smooths the edges.
 */
#include "content/cars/model/studio_picture.h"

namespace oncoming {
namespace {

constexpr int kOversampling = 2;
constexpr float kCameraDistance = 11;
constexpr float kBorder = 0.06f;

/// What is nearest at one pixel.
struct Sample {
    float depth = std::numeric_limits<float>::max();
    std::size_t firstIndex = 0;
    Vec3 weights;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A bright ceiling, a band of light on the horizon and a dark floor.
float Surroundings(Vec3 direction) {
    // About 0.08 when looking down, 0.58 a little above the horizon and 2.18 when looking straight
    // up.
    return 0.08f + 0.5f * SmoothStep(-0.05f, 0.08f, direction.y) + 1.6f * SmoothStep(0.45f, 0.7f, direction.y);
}

Color Shade(Color color, Vec3 normal, Vec2 surface, Vec3 toEye) {
    // Squaring brings the colour close to linear light, and the square root at the end takes it
    // back.
    const Vec3 albedo = Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b);
    const float key = std::max(glm::dot(normal, Normalized(toEye + Vec3(0, 1.1f, 0))), 0.0f);
    const float edge = 1 - Clamp01(glm::dot(normal, toEye));
    const Vec3 reflectance =
        glm::mix(Vec3(0.04f + 0.3f * edge * edge * edge) * surface.x * surface.x, albedo, surface.y);
    // A rough surface sees an even 0.7, a smooth one the surroundings in the mirrored direction.
    const float reflected = glm::mix(0.7f, Surroundings(glm::reflect(-toEye, normal)), surface.x);
    const Vec3 light = glm::sqrt(albedo * (1 - surface.y) * (0.3f + 0.8f * key) + reflectance * reflected);
    return {light.x, light.y, light.z};
}

void Rasterize(std::span<const Vec3> points, std::span<const std::uint32_t> indices, Size2 size,
               std::span<Sample> samples) {
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vec3& a = points[indices[first]];
        const Vec3& b = points[indices[first + 1]];
        const Vec3& c = points[indices[first + 2]];
        const float area = Cross(b - a, c - a);
        // View space has z pointing away from the eye, so triangles facing the eye have a negative
        // area. Skipping zero also protects the division below.
        if (area >= 0) continue;
        const Size2 low = glm::max(Vec2(glm::min(glm::min(a, b), c)), 0.0f);
        // The lower limit is -1 and not 0, so that a triangle wholly left of or below the first
        // pixels gives an empty loop.
        const Size2 high = glm::clamp(Vec2(glm::max(glm::max(a, b), c)), Vec2(-1), Vec2(size - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 p{x + 0.5f, y + 0.5f, 0};
                const Vec3 weights = Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
                if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
                const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
                // Depth is -1 / distance, so nearer is smaller: -0.1 at 10 m against -0.083 at 12
                // m. It runs evenly across the screen, which is why plain weights may blend it.
                if (Sample& sample = samples[y * size.x + x]; depth < sample.depth) sample = {depth, first, weights};
            }
        }
    }
}

}  // namespace

Picture StudioPicture(const MeshData& subject, std::span<const Vec3> frame, Vec3 from, Size2 size) {
    const Vec3 toEye = Normalized(from);
    const Quat toView = glm::conjugate(LookRotation(-toEye));
    const auto project = [&](Vec3 point) {
        const Vec3 seen = toView * point + kForward * kCameraDistance;
        return Vec3(seen.x, seen.y, -1) / seen.z;
    };

    // Starts from a real point, so `frame` must not be empty.
    Bounds view{project(frame.front()), project(frame.front())};
    for (const Vec3 point : frame) view = view.Including(project(point));
    const Size2 large = size * kOversampling;
    // The tighter direction sets the scale. A picture of 100 x 50 is drawn at 200 x 100 with 176 x
    // 88 inside the border; a view of 0.4 x 0.1 allows 440 and 880, and 440 is taken.
    const Vec2 fits = Vec2(large) * (1 - 2 * kBorder) / Vec2(view.Size());
    const float scale = std::min(fits.x, fits.y);
    std::vector<Vec3> points;
    for (const Vec3 position : subject.positions) {
        const Vec3 point = project(position);
        points.emplace_back(Vec2(point - view.Center()) * scale + Vec2(large) / 2.0f, point.z);
    }

    std::vector<Sample> samples(large.x * large.y);
    Rasterize(points, subject.indices, large, samples);
    Picture picture(large);
    for (auto pixel = picture.Pixels().begin(); const Sample& sample : samples) {
        // The weights of a hit add up to 1, so all zeros mean that nothing was drawn here.
        if (sample.weights != Vec3()) {
            const auto corners = std::span(subject.indices).subspan(sample.firstIndex, 3);
            Vec3 normal;
            for (int i = 0; i < 3; ++i) normal += subject.normals[corners[i]] * sample.weights[i];
            *pixel = Pixel::From(Shade(subject.colors[corners[0]], Normalized(normal), subject.uv2[corners[0]], toEye));
        }
        ++pixel;
    }
    return picture.Resized(size);
}

}  // namespace oncoming
