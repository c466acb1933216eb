/*
 * Builds a button that opens a grid of emotes beside it, one per picture in the game's art.
 * `EmojiMenu` holds the buttons and switches them, while each `EmojiButton` sends its own index.
 */
#include "content/screens/online/emote_fan.h"

#include "content/data/game_data.h"
#include "content/screens/driving/driving_controls.h"
#include "game/online/emotes/emoji_menu.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr int kColumns = 5;

// The index is the emote's identity, so the buttons must be made in the order of `Emojis`. The
// picture has to remain the first child, where `emojiImage` looks for it.
Piece Emote(EmojiMenu& menu, int index) {
    return Clickable(Block(kGlass, kRound).Holding({Illustration()}))
        .Named(fmt::format("Emote{}", index))
        .Pad(kTightGap)
        .Size(kTarget)
        .Into(menu.emojis)
        .With<EmojiButton>([&menu, index](EmojiButton& button) {
            button.emojiMenu = menu;
            button.emojiIndex = index;
            button.emojiImage = button.GetObject().Child(0).Require<Image>();
            button.GetObject().Require<Button>().onClick.AddListener(&button, &EmojiButton::SendEmoji);
        });
}

void BuildFan(EmojiMenu& menu) {
    // Set first, since the count below is read through it. The grid floats at 1.25 of the small
    // parent's size, so it starts a quarter of a button's width past its right edge; 12 emotes
    // make rows of 5, 5 and 2.
    menu.uiARTBase = GameData::Get().art;
    const auto count = static_cast<int>(menu.uiARTBase->Emojis.size());
    const Pieces pieces{HudButton("emoticon")
                            .Named("Emotes")
                            .Into(menu.emojiButton)
                            .OnClick(menu, &EmojiMenu::TurnActiveEmojiMenu, true),
                        HudButton("close")
                            .Named("Close emotes")
                            .Into(menu.emojiClose)
                            .OnClick(menu, &EmojiMenu::TurnActiveEmojiMenu, false),
                        Grid(kColumns, Times(count, [&menu](int index) { return Emote(menu, index); }))
                            .Gap(kSmallGap)
                            .Floating({{1.25f, 0}, {1.25f, 0}})
                            .AlignX(Align::Start)
                            .AlignY(Align::End)};
    for (const Piece& piece : pieces) piece.AddTo(menu.GetObject());
}

}  // namespace

Piece EmoteFan() { return Overlap().Named("Emote fan").Size(kTarget).With<EmojiMenu>(BuildFan); }

}  // namespace oncoming
