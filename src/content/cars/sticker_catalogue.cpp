#include "content/cars/sticker_catalogue.h"

#include "engine/base/files.h"
#include "engine/render/lazy_texture.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

constexpr Size2 kPixels{256, 256};
/// A design is drawn on a square of this side, with a little room round it.
constexpr float kSide = 100;
constexpr float kBorder = 2;

/// The paths are SVG path data, applied in the order of the fields.
struct Design {
    std::string name;
    int price = 0;
    std::string fill;
    std::string erase;
    std::string inlay;  ///< Filled again, inside what was erased.
    std::string figures;
};
BOOST_DESCRIBE_STRUCT(Design, (), (name, price, fill, erase, inlay, figures))

struct FontRow {
    std::string name;
    int price = 0;
    std::string file;
};
BOOST_DESCRIBE_STRUCT(FontRow, (), (name, price, file))

struct StickerTable {
    std::vector<Design> designs;
    std::vector<FontRow> fonts;

    void Check() const {
        if (fonts.size() > designs.size()) throw JsonError("there are more fonts than designs", "fonts");
    }
};
BOOST_DESCRIBE_STRUCT(StickerTable, (), (designs, fonts))

Picture Paint(const Design& design) {
    Painter painter(kPixels, Vec2(kSide + 2 * kBorder));
    painter.Translate(Vec2(kBorder));
    painter.Path(design.fill).Fill(kWhite).Path(design.erase).Erase().Path(design.inlay).Fill(kWhite);
    // Figures are cut out of a shape, or stand alone.
    if (design.fill.empty()) painter.Text(design.figures, Vec2(kSide / 2), 0.9f * kSide).Fill(kWhite);
    if (!design.fill.empty() && !design.figures.empty())
        painter.Text(design.figures, Vec2(kSide / 2), 0.4f * kSide).Erase();
    return painter.ToPicture();
}

}  // namespace

StickerPool LoadStickerCatalogue() {
    const auto table = LoadTable<StickerTable>("tables/stickers.json");
    StickerPool pool;
    for (const Design& design : table.designs) {
        const Sprite sprite(std::make_shared<LazyTexture>(kPixels, [design] { return Paint(design); }));
        pool.Stickers.push_back({sprite, design.price, design.name});
    }
    for (const FontRow& font : table.fonts) {
        pool.TextStickers.push_back({.price = font.price, .name = font.name, .fontAsset = &Font::Load(font.file)});
    }
    return pool;
}

}  // namespace oncoming
