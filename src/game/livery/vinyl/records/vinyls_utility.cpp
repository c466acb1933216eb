/*
 * Carries a placed vinyl between its live object, its editor row, its stored record and the values
 * sent over the network. The row sits in the middle: saving reads the live vinyl into the row and
 * then builds the record from it, and loading fills the row from a record. The network values are
 * made from a stored record and turned back into one without a row. Looking up a sprite needs
 * `V::AllVinyls` to be set.
 */
#include "game/livery/vinyl/records/vinyls_utility.h"

#include "engine/base/text.h"
#include "engine/storage/storage.h"
#include "game/core/legacy/v.h"
#include "game/livery/vinyl/editor/vinyl_sticker_item.h"
#include "game/livery/vinyl/records/bit_mask_packer.h"

namespace oncoming {

namespace VinylsUtility {
namespace {

constexpr int kKeptLetters = 400;
constexpr int kLongestSentText = 500;

using Channels = std::array<float, 4>;

std::string CutIfLonger(const std::string& text, int limit) {
    // The limit only decides whether to cut; what remains is always 400 UTF-16 units. With a limit
    // of 500, a text of 450 passes whole and one of 501 drops to 400.
    return Utf16Length(text) > limit ? FromUtf16(ToUtf16(text).substr(0, kKeptLetters)) : text;
}

}  // namespace

const Sprite& CatalogueSprite(int index) {
    if (!V::AllVinyls) throw std::logic_error("there is no vinyl catalogue");
    return V::AllVinyls->at(index).sprite;
}

void ParseVinylToStickerItem(VinylStickerItem& row, bool resetBackColor) {
    const Vinyl& vinyl = *row.ThisVinyl;
    row.GetObject().SetActive(true);
    row.sprite->sprite = CatalogueSprite(row.stckerIndex);
    row.color = row.sprite->color = vinyl.GetColor();
    if (resetBackColor) row.Show(VinylStickerItem::Role::None);
    row.position = vinyl.GetObject().LocalPosition();
    row.euler = vinyl.GetObject().LocalEulerAngles();
    row.scale = vinyl.GetObject().LocalScale();
    row.isText = vinyl.IsText();
    row.italic = vinyl.italic;
    row.bold = vinyl.bold;
    row.flipX = vinyl.IsFlipped();
    // Equal indexes are what mark the row as saved.
    row.oldIndex = row.stckerIndex;
    row.UpdateOrder();
    // A picture clears the text, so none is left over from an earlier use of the row.
    row.text = row.isText ? CutIfLonger(vinyl.text->Text(), kKeptLetters) : "";
}

VinylData VinylDataFromStickerItem(VinylStickerItem& row, bool resetBackColor) {
    // This refreshes the row from the live vinyl first. The icon position, the font index and the
    // x and y angles are not copied from the vinyl there, so the row must already hold them.
    ParseVinylToStickerItem(row, resetBackColor);
    // The z parts are reused: the layer order replaces the depth, and the turn replaces the z
    // scale.
    return {.position = {Vec2(row.position), row.Order},
            .scaleRotation = {Vec2(row.scale), row.euler.z},
            .iconPosition = row.positionIcon,
            .text = row.text,
            .color = BitMaskPacker::PackColor(row.color),
            .packedData = BitMaskPacker::Pack({row.isText, row.italic, row.bold, row.flipX == 1, row.fontIndex,
                                               row.stckerIndex, Truncate(row.xAngle), Truncate(row.yAngle)})};
}

void ParseVinylDataToStickerItem(const VinylData& data, VinylStickerItem& row, int order, Vinyl& vinyl) {
    const BitMaskPacker::Fields fields = BitMaskPacker::Unpack(data.packedData);
    const bool known = V::AllVinyls && fields.stickerIndex < std::ssize(*V::AllVinyls);
    // An index outside the catalogue falls back to entry 0: with 200 entries, a stored 250 shows
    // the first. Texts use their fixed entry whatever index was stored.
    row.oldIndex = row.stckerIndex = fields.isText ? kTextVinyl : known ? fields.stickerIndex : 0;
    row.isText = fields.isText;
    if (row.isText) row.text = data.text;
    // The depth comes from the `order` argument; the order stored in the record's z is not used.
    row.position = {Vec2(data.position), Vinyl::DepthOf(order)};
    row.Order = order;
    row.scale = {Vec2(data.scaleRotation), 1};
    row.euler = {0, 0, data.scaleRotation.z};
    row.color = BitMaskPacker::UnpackColor(data.color);
    row.positionIcon = data.iconPosition;
    row.ThisVinyl = vinyl;
    row.xAngle = static_cast<float>(fields.xAngle);
    row.yAngle = static_cast<float>(fields.yAngle);
    row.sprite->sprite = CatalogueSprite(row.stckerIndex);
    // The icon is drawn opaque so that a see-through vinyl can still be seen in the list;
    // `row.color` keeps the real alpha.
    row.sprite->color = row.color.WithAlpha(1);
    row.flipX = fields.flipX;
    row.fontIndex = fields.fontIndex;
    row.italic = fields.italic;
    row.bold = fields.bold;
}

void PopulateVinylInstantiationData(const std::string& vinylKey, SaveFile& file, InstantiationData& values) {
    // A key with no record throws here, before `values` is touched.
    const VinylData data = file.TryLoad<VinylData>(vinylKey).value();
    const Color color = BitMaskPacker::UnpackColor(data.color);
    values = {data.position,
              data.scaleRotation,
              data.iconPosition,
              CutIfLonger(data.text, kLongestSentText),
              Channels{color.r, color.g, color.b, color.a},
              data.packedData};
}

VinylData UnpackVinylInstantiationData(const InstantiationData& values) {
    // `any_cast` needs the exact type, so the types here and in `PopulateVinylInstantiationData`
    // must change together.
    const auto [r, g, b, a] = std::any_cast<Channels>(values[4]);
    return {std::any_cast<Vec3>(values[0]),         std::any_cast<Vec3>(values[1]),
            std::any_cast<Vec3>(values[2]),         std::any_cast<std::string>(values[3]),
            BitMaskPacker::PackColor({r, g, b, a}), std::any_cast<std::int64_t>(values[5])};
}

int GetVinylsCount(const CarInfo&, SaveFile*& file, VinylsType, bool) {
    // The file is set even though the count is 0, so the caller gets a usable pointer either way.
    file = &Saves();
    return 0;
}

std::vector<std::any> GetVinylsInstantiationData(const CarInfo& carInfo, VinylsType, bool isFrontPlate) {
    SaveFile* file = nullptr;
    GetVinylsCount(carInfo, file, VinylsType::None, isFrontPlate);
    return {};
}

}  // namespace VinylsUtility

}  // namespace oncoming
