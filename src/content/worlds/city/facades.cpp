/*
 * Paints a building front as two pictures of equal layout, one for daylight and one for its own
 * light, and joins them in a single material. The painters work in units of windows or metres,
 * with y running down, and both sheets share these units whatever their pixel sizes. Later strokes
 * cover earlier ones, so light goes on the black glow sheet first and the dark frames come last.
 */
#include "content/worlds/city/facades.h"

#include "content/worlds/scenery/scenery.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

constexpr std::array kRoomLights{Color::Hex(0xFFC878), Color::Hex(0xFFDCA0), Color::Hex(0xFFB060),
                                 Color::Hex(0xD0E4FF)};
constexpr std::array kNeon{Color::Hex(0xFF4890), Color::Hex(0x38E0FF), Color::Hex(0xFFB428), Color::Hex(0x70FF98)};
constexpr Color kDarkFrame = Color::Hex(0x1C1E24);

struct WallStyle {
    Color wall;
    Color trim;
    Color glass;
    Vec2 window;  ///< As a share of the pitch.
    float litShare;
};

// Indexed by the value of Facade, so the order must follow the enum. Shops has no entry, and
// MakeFacadeMaterial takes the other branch for it before at() could throw.
constexpr std::array<WallStyle, 4> kStyles{{
    {Color::Hex(0x9C5C48), Color::Hex(0xC8BCA8), Color::Hex(0x2C3448), {0.44f, 0.56f}, 0.38f},
    {Color::Hex(0xC4B8A4), Color::Hex(0x948878), Color::Hex(0x303A50), {0.56f, 0.6f}, 0.34f},
    {Color::Hex(0xB0B4BC), Color::Hex(0x70747C), Color::Hex(0x34445C), {0.97f, 0.5f}, 0.36f},
    {Color::Hex(0x384458), Color::Hex(0x283040), Color::Hex(0x5C84B0), {0.93f, 0.8f}, 0.26f},
}};

/// The same front twice: as the sky lights it, and what shines of its own.
struct Sheets {
    Painter day;
    Painter glow;

    // The black on the glow sheet blots out light painted there before, so that an opaque part
    // doesn't shine.
    void Cover(Vec2 corner, Vec2 size, Color color) {
        day.Box(corner, size).Fill(color);
        glow.Box(corner, size).Fill(kBlack);
    }
};

void PaintWall(Sheets& sheets, const WallStyle& style, RandomSource& random) {
    sheets.day.Wash(style.wall);
    for (float y = 0; y < kWindowsInFacade; ++y) {
        sheets.day.Box({0, y + 0.93f}, {kWindowsInFacade, 0.07f}).Fill(style.trim);
        // Drawn once per row, so that whole floors differ. For Brick the share runs from 0.38 *
        // 0.3 = 0.11 to 0.38 * 1.9 = 0.72.
        const float litShare = style.litShare * random.Range(0.3f, 1.9f);
        for (float x = 0; x < kWindowsInFacade; ++x) {
            // Of the free space, 45% goes before the window and 55% after it. A Brick window, 0.44
            // wide, starts at 0.56 * 0.45 = 0.25 and ends at 0.69 of its cell.
            const Vec2 corner = Vec2(x, y) + (1.0f - style.window) * 0.45f;
            sheets.day.Box(corner - 0.03f, style.window + Vec2(0.06f, 0.09f)).Fill(style.trim);
            sheets.day.Box(corner, style.window).Fill(Shaded(style.glass, random.Range(0.75f, 1.15f)));
            if (random.Chance(litShare)) {
                const Color light = Shaded(random.Pick(kRoomLights), random.Range(0.55f, 1.0f));
                sheets.glow.Box(corner, style.window);
                sheets.glow.Fill(
                    Ink::Linear(corner, corner + Vec2(0, style.window.y), {{0, light}, {1, Shaded(light, 0.62f)}}));
                // A half-drawn blind dims the window from the top, down to at most half its
                // height.
                const Vec2 blind = style.window * Vec2(1, random.Range(0.0f, 0.5f));
                sheets.glow.Box(corner, blind).Fill(kBlack.WithAlpha(0.3f));
            }
            sheets.Cover(corner + Vec2(style.window.x / 2 - 0.015f, 0), {0.03f, style.window.y}, kDarkFrame);
        }
    }
}

void PaintShops(Sheets& sheets, RandomSource& random) {
    constexpr std::array kNames{"LUMA", "24/7", "NORI", "VOLTA", "OKRA", "MOKKA"};
    // 56 / 6 = 9.33 m for a shop. Its front is 1 m narrower and starts 0.5 m in, which leaves a
    // metre of wall between neighbours, also where the texture repeats.
    constexpr float kWidth = kShopRow.x / kNames.size();
    sheets.day.Wash(Color::Hex(0x68625C));
    for (std::size_t shop = 0; shop < kNames.size(); ++shop) {
        const float left = static_cast<float>(shop) * kWidth + 0.5f;
        const Color light = kRoomLights[shop % kRoomLights.size()];
        const Color neon = kNeon[shop % kNeon.size()];
        sheets.Cover({left, 0.35f}, {kWidth - 1, 4.6f}, kDarkFrame);
        sheets.glow.Box({left, 0.35f}, {kWidth - 1, 1.3f}).Fill(Shaded(neon, 0.2f));
        sheets.glow.Text(kNames[shop], {left + kWidth / 2 - 0.5f, 1}, 0.8f).Fill(neon);
        sheets.glow.Box({left + 0.15f, 1.85f}, {kWidth - 1.3f, 2.8f});
        sheets.glow.Fill(Ink::Linear({0, 1.85f}, {0, 4.7f}, {{0, Shaded(light, 0.85f)}, {1, Shaded(light, 0.4f)}}));
        // Goods stand on the window's lower edge, at 1.85 + 2.8 = 4.65. The last may start just
        // short of left + 7.33 and be 0.8 wide, so it ends before the window does, at left + 8.18.
        for (float x = left + 0.3f; x < left + kWidth - 2; x += random.Range(0.5f, 1.1f)) {
            const float height = random.Range(0.4f, 1.7f);
            sheets.glow.Box({x, 4.65f - height}, {random.Range(0.3f, 0.8f), height}, 0.1f)
                .Fill(Shaded(random.Pick(kNeon), 0.25f).WithAlpha(0.7f));
        }
        for (float x = 1; x < 4; ++x) sheets.Cover({left + x * (kWidth - 1) / 4, 1.8f}, {0.1f, 3}, kDarkFrame);
    }
}

}  // namespace

MaterialPtr MakeFacadeMaterial(Facade facade) {
    const bool shops = facade == Facade::Shops;
    // The day sheet of the shops holds just a plain wash and dark frames, so half the pixels each
    // way are enough. The lettering is on the glow sheet.
    const Size2 pixels = shops ? Size2(2048, 256) : Size2(512);
    const Vec2 units = shops ? kShopRow : Vec2(kWindowsInFacade);
    Sheets sheets{{shops ? pixels / 2 : pixels, units}, {pixels, units}};
    sheets.glow.Wash(kBlack);
    // Seeded by the kind of front, so that a given one has the same windows lit each time it is
    // made.
    RandomSource random(static_cast<std::uint64_t>(facade));
    shops ? PaintShops(sheets, random) : PaintWall(sheets, kStyles.at(static_cast<std::size_t>(facade)), random);

    MaterialPtr material = Material::Matte(kWhite, MakeTexture(sheets.day.ToPicture(), kTiledSceneryTexture));
    material->EnableKeyword("_GLOW_MAP");
    material->SetTexture("_GlowMap", MakeTexture(sheets.glow.ToPicture(), kTiledSceneryTexture));
    material->SetFloat("_Emission", 2);
    return material;
}

}  // namespace oncoming
