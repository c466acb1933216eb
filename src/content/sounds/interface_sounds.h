// The sounds of the menus, and the music.
#pragma once

#include "engine/audio/audio_clip.h"

namespace oncoming::InterfaceSounds {

[[nodiscard]] const SharedClip& Click();
/// A panel opens.
[[nodiscard]] const SharedClip& Swish();
/// A reward is announced.
[[nodiscard]] const SharedClip& Fanfare();

/// Slow to make: for a worker thread.
[[nodiscard]] SharedClip MakeMusic();

}  // namespace oncoming::InterfaceSounds
