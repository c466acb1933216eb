/*
 * Turns two fixed tables of faces into sprites. `PaintAll` walks a table in order and wraps each
 * entry in a `LazyTexture` that carries its own painting function, so a sprite's index is its row.
 * `PaintPortrait` does the drawing from the entry alone.
 */
#include "content/art/avatars.h"

#include "content/art/portrait.h"
#include "engine/render/lazy_texture.h"

namespace oncoming {
namespace {

using enum Hair;
using enum Mouth;
using Hat = Headwear;

// Shared tones as RRGGBB: the first line serves as skin, the second as hair. A row that wants
// another hair colour writes it as a plain number.
constexpr std::uint32_t kFair = 0xF6D2B8, kPeach = 0xEEBC98, kTan = 0xD49C6C, kBrown = 0xA86C44, kDeep = 0x764830;
constexpr std::uint32_t kJet = 0x24202A, kChestnut = 0x5C3820, kBlond = 0xE0B860, kGinger = 0xC4562A, kGrey = 0xB8BCC4;

// A face is known by its index, so a new one belongs at the end; one put in the middle would shift
// all the faces after it. Headwear, eyewear and whiskers may be left off from the right, so a row
// with only whiskers must spell out the two `None` values before them. `None` is written with its
// enum because more than one enum has it.
constexpr Likeness kPlayers[] = {
    {kPeach, Bald, kJet, Stern, 0xF0F0F0, 0xF07818, 0x2C68B8, Hat::Helmet},
    {kPeach, Quiff, kChestnut, Smile, 0xC83028, 0xF0F0F0, 0x28889C},
    {kFair, Long, kBlond, Lips, 0x2C58A8, 0x68C8F0, 0xD0587C},
    {kDeep, Crop, kJet, Grin, 0xE8A020, 0x303038, 0x5848B0, Hat::None, Eyewear::None, Whiskers::Stubble},
    {kTan, Ponytail, kJet, Lips, 0x30343C, 0xF04860, 0xE09030, Hat::Cap},
    {kFair, Crop, kGinger, Smile, 0x3C6844, 0x30588C, 0xC8A040, Hat::Beanie, Eyewear::None, Whiskers::Beard},
    {kPeach, Bob, 0x8848D0, Lips, 0x24262C, 0x48E8D0, 0x209888},
    {kBrown, Bald, kJet, Stern, 0xE8E8EC, 0xD0A030, 0xB83830, Hat::None, Eyewear::Shades, Whiskers::Beard},
    {kFair, Spikes, 0x38A8E8, Grin, 0x383C48, 0xF8D030, 0x783C98},
    {kBrown, Curls, 0x48281C, Lips, 0xE85830, 0xF8E0A0, 0x3078B0, Hat::None, Eyewear::Shades},
    {kPeach, Bald, kJet, Stern, 0xD02828, 0xF8D030, 0x384050, Hat::Helmet},
    {kTan, Crop, kJet, Grin, 0x2878C8, 0x38B060, 0xE07040, Hat::Cap, Eyewear::Shades},
    {kFair, Ponytail, kGinger, Lips, 0x288070, 0xF0F0F0, 0x4858A8, Hat::None, Eyewear::Glasses},
    {kPeach, Quiff, kGrey, Smile, 0x684028, 0xE0B070, 0x487858, Hat::None, Eyewear::Glasses, Whiskers::Moustache},
    {kTan, Spikes, kJet, Stern, 0xF0F0F0, 0xD83030, 0x2898C8, Hat::Bandana},
    {kDeep, Long, 0xE8E0F0, Lips, 0x7838A8, 0xF8C848, 0xC84878},
    {kFair, Long, kChestnut, Lips, 0xE8C030, 0xE05878, 0x389870, Hat::Beanie},
    {kPeach, Bald, kJet, Stern, 0x2858C0, 0x78F0A0, 0xC87828, Hat::Helmet},
};

/// The coast's six, then the desert's.
constexpr Likeness kEnemies[] = {
    {kPeach, Curls, kChestnut, Grin, 0x28B4A0, 0xE03C30, 0x3C90C8},
    {kFair, Ponytail, kGinger, Lips, 0x3C64A0, 0xD83028, 0x58A878, Hat::Bandana},
    {kTan, Crop, 0x686468, Stern, 0x24304C, 0xD8B048, 0x4878A0, Hat::None, Eyewear::Shades, Whiskers::Moustache},
    {kFair, Bob, kJet, Lips, 0xF0F0F0, 0xE86AA6, 0xC85890},
    {kFair, Quiff, kBlond, Stern, 0xE8E8EC, 0x3070C0, 0x407088, Hat::None, Eyewear::Glasses},
    {kTan, Long, 0x14586C, Lips, 0x20242C, 0x30D0E0, 0x1498B8},
    {kPeach, Crop, 0x98785C, Smile, 0x486890, 0xB88448, 0xD89040, Hat::WideHat, Eyewear::None, Whiskers::Beard},
    {kTan, Long, kJet, Lips, 0xC82028, 0xF8C038, 0xE07030, Hat::None, Eyewear::Shades},
    {kFair, Bald, 0x484040, Stern, 0x2C2C30, 0x98A0A8, 0x984838, Hat::None, Eyewear::None, Whiskers::Stubble},
    {kDeep, Curls, kJet, Lips, 0xF0A020, 0x28A090, 0x885098, Hat::None, Eyewear::Glasses},
    {kPeach, Crop, kGrey, Smile, 0x586038, 0xF09030, 0x5888B8, Hat::None, Eyewear::Shades, Whiskers::Stubble},
    {kPeach, Bald, kJet, Stern, 0x28242E, 0xF8B830, 0x782868, Hat::Helmet},
};

std::vector<Sprite> PaintAll(std::span<const Likeness> sitters) {
    std::vector<Sprite> portraits;
    for (const Likeness& sitter : sitters) {
        // The lambda copies the sitter, so the texture can call it after this loop has ended
        // without depending on the span.
        portraits.emplace_back(
            std::make_shared<LazyTexture>(kPortraitPixels, [sitter] { return PaintPortrait(sitter); }));
    }
    return portraits;
}

}  // namespace

std::vector<Sprite> PaintPlayerAvatars() { return PaintAll(kPlayers); }

// Twelve sprites: 0 to 5 belong to the coast and 6 to 11 to the desert.
std::vector<Sprite> PaintEnemyAvatars() { return PaintAll(kEnemies); }

}  // namespace oncoming
