// assets/tables/stickers.json: the designs, white on clear, and the fonts that can be put on a car.
#pragma once

#include "game/livery/canvas/sticker_pool.h"

namespace oncoming {

[[nodiscard]] StickerPool LoadStickerCatalogue();

}  // namespace oncoming
