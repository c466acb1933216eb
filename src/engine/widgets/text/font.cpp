/*
 * Reads glyph shapes and measures from font files through FreeType. Measures are taken in the
 * font's own units and turned into shares of the font size, so they hold at any pixel size.
 * Pictures are made in two steps that must follow each other: Render fills the face's single glyph
 * slot, and Rendered copies it out before the next load overwrites it. Methods that are const
 * still change that slot and the caches.
 */
#include "engine/widgets/text/font.h"

#include <filesystem>
#include <map>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace oncoming {
namespace {

const std::filesystem::path kFontFolder = "/usr/share/fonts";
constexpr float kUnitsPerPixel = 64;

}  // namespace

struct Font::Face {
    // Closing the library also closes the faces opened from it, so `native` is not released by
    // itself.
    ~Face() { FT_Done_FreeType(library); }

    // With 1000 units per em, a height of 700 gives 0.7.
    [[nodiscard]] float Share(long fontUnits) const { return static_cast<float>(fontUnits) / native->units_per_EM; }
    // Unscaled, so the result does not depend on the pixel size that Render set last. A glyph that
    // fails to load measures zero.
    [[nodiscard]] FT_Glyph_Metrics Metrics(Glyph glyph) const {
        return FT_Load_Glyph(native, glyph, FT_LOAD_NO_SCALE) == 0 ? native->glyph->metrics : FT_Glyph_Metrics();
    }

    [[nodiscard]] bool Render(Glyph glyph, int pixelSize, float shift) const {
        // FreeType counts in 64ths of a pixel: a shift of 0.25 becomes 16.
        FT_Vector offset{RoundToInt(shift * kUnitsPerPixel), 0};
        // The face keeps its transform and applies it on loading, so it is set before each load,
        // also for a shift of 0, to replace the previous one.
        FT_Set_Transform(native, nullptr, &offset);
        return FT_Set_Pixel_Sizes(native, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
               FT_Load_Glyph(native, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    }

    [[nodiscard]] Coverage Rendered() const {
        const FT_Bitmap& bitmap = native->glyph->bitmap;
        const Size2 size(bitmap.width, bitmap.rows);
        // `bitmap_top` is the height of the top edge over the baseline: 10 with 12 rows puts the
        // bottom edge at -2.
        Coverage coverage{size, {native->glyph->bitmap_left, native->glyph->bitmap_top - size.y}};
        // FreeType stores the top row first, so the rows are copied backwards. The pitch is the
        // step between rows and may exceed the width.
        for (int row = size.y - 1; row >= 0; --row) {
            const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
            coverage.values.insert(coverage.values.end(), first, first + size.x);
        }
        return coverage;
    }

    FT_Library library = nullptr;
    FT_Face native = nullptr;
    float capitalHeight = 0;
    std::unordered_map<Glyph, float> advances;
    std::unordered_map<std::string, Glyph> namedGlyphs;
};

const Font& Font::Load(const std::string& file) {
    static std::map<std::string, Font> fonts;
    // The font is built inside the map, and only if the file is new. Map entries do not move, so
    // earlier references stay valid as others are loaded.
    return fonts.try_emplace(file, file).first->second;
}

const Font& Font::Plain() {
    static const Font& font = Load("opentype/inter/Inter-Medium.otf");
    return font;
}

const Font& Font::Icons() {
    static const Font& font = Load("truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf");
    return font;
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    const std::filesystem::path path = kFontFolder / file;
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, path.c_str(), 0, &face_->native) != 0) {
        throw FatalError(fmt::format("the font {} cannot be read", path.string()));
    }
    face_->capitalHeight = face_->Share(face_->Metrics(GlyphOf('H')).height);
}

// Defined here because the unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t letter) const { return FT_Get_Char_Index(face_->native, letter); }

Font::Glyph Font::GlyphNamed(const std::string& name) const {
    const auto [entry, isNew] = face_->namedGlyphs.try_emplace(name);
    // A failed lookup is stored as 0 too, which keeps the error from being logged at each use.
    if (isNew) {
        entry->second = FT_Get_Name_Index(face_->native, name.c_str());
        if (entry->second == 0) Log::Error("there is no icon named \"{}\"", name);
    }
    return entry->second;
}

float Font::Advance(Glyph glyph) const {
    const auto [entry, isNew] = face_->advances.try_emplace(glyph);
    if (isNew) entry->second = face_->Share(face_->Metrics(glyph).horiAdvance);
    return entry->second;
}

float Font::CapitalHeight() const { return face_->capitalHeight; }

// The descender is negative below the baseline: 0.9 and -0.3 give a middle of 0.3.
float Font::Middle() const { return face_->Share(face_->native->ascender + face_->native->descender) / 2; }

Coverage Font::Rasterize(Glyph glyph, int pixelSize, float shift) const {
    return face_->Render(glyph, pixelSize, shift) ? face_->Rendered() : Coverage();
}

Coverage Font::DistanceField(Glyph glyph, int pixelSize) const {
    // The field is made from the bitmap that Render leaves in the slot. A blank glyph such as a
    // space has none and gives an empty result.
    const bool drawn = face_->Render(glyph, pixelSize, 0) && face_->native->glyph->bitmap.width > 0;
    return drawn && FT_Render_Glyph(face_->native->glyph, FT_RENDER_MODE_SDF) == 0 ? face_->Rendered() : Coverage();
}

}  // namespace oncoming
