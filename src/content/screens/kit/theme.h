// The look of every screen. Lengths are canvas units: pixels at 1280 x 720.
#pragma once

#include "engine/base/color.h"
#include "engine/widgets/text/font.h"

namespace oncoming::Theme {

inline constexpr Color kBackdrop = Color::Hex(0x0B0E14);
inline constexpr Color kScrim = Color::Hex(0x05070B, 0.72f);
inline constexpr Color kPanel = Color::Hex(0x11151D, 0.9f);
inline constexpr Color kSolidPanel = Color::Hex(0x151A23);
/// Behind the instruments, over the road.
inline constexpr Color kGlass = Color::Hex(0x0B0E14, 0.7f);
inline constexpr Color kCard = Color::Hex(0x1F2632, 0.94f);
inline constexpr Color kControl = Color::Hex(0x2E3747);
/// Sunk into a panel: a text field, the track of a bar.
inline constexpr Color kWell = Color::Hex(0x06080C, 0.7f);
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.1f);
inline constexpr Color kShadow = Color::Hex(0x000000, 0.6f);

inline constexpr Color kText = Color::Hex(0xFFFFFF);
inline constexpr Color kMutedText = Color::Hex(0xA2ADBD);
inline constexpr Color kAccent = Color::Hex(0xFF8A24);
inline constexpr Color kDeepAccent = Color::Hex(0xF2620F);
inline constexpr Color kTextOnAccent = Color::Hex(0x170C03);
inline constexpr Color kDollars = Color::Hex(0x5FDC7E);
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kSilver = Color::Hex(0xC9D2DE);
inline constexpr Color kBronze = Color::Hex(0xD08B55);
inline constexpr Color kGood = kDollars;
inline constexpr Color kDanger = Color::Hex(0xFF5A52);
inline constexpr Color kInfo = Color::Hex(0x55B8FF);

inline constexpr float kTightGap = 4;
inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 16;
inline constexpr float kWideGap = 24;
/// Between the edge of the screen and what is on it.
inline constexpr float kMargin = 24;

inline constexpr float kTarget = 48;
inline constexpr float kLargeTarget = 64;
inline constexpr float kTopBarHeight = 64;
inline constexpr float kDialogWidth = 520;
inline constexpr float kIconSize = 24;

inline constexpr float kPanelRadius = 14;
inline constexpr float kRadius = 10;
/// Makes a pill or a disc of whatever has it.
inline constexpr float kRound = 1000;

inline constexpr float kHeroSize = 72;
inline constexpr float kTitleSize = 32;
inline constexpr float kHeadingSize = 22;
inline constexpr float kButtonSize = 20;
inline constexpr float kBodySize = 18;
inline constexpr float kCaptionSize = 15;

/// The order of the canvases; a scene's own screens are at 0.
inline constexpr int kSettingsOrder = 100;
inline constexpr int kShellOrder = 200;

/// For titles, buttons and figures.
[[nodiscard]] inline const Font& DisplayFont() { return Font::Load("truetype/play/Play-Bold.ttf"); }

/// Icons go by their names in the icon font.
inline constexpr const char* kDollarsIcon = "cash";
inline constexpr const char* kGoldIcon = "database";
inline constexpr const char* kPowerIcon = "speedometer";
inline constexpr const char* kRatingIcon = "trophy";

}  // namespace oncoming::Theme
