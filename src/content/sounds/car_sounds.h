// The sounds of cars. Each is made when it is first asked for, and kept.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace oncoming::CarSounds {

enum class EngineKind { Four, Six, Eight };

/// Loops at `EngineSound::kClipRpm`.
struct EngineLoops {
    SharedClip onLoad;
    SharedClip offLoad;
};

[[nodiscard]] const EngineLoops& Engine(EngineKind kind);

// Loops.
[[nodiscard]] SharedClip Squeal();
[[nodiscard]] SharedClip Wind();
[[nodiscard]] SharedClip Nitro();
[[nodiscard]] SharedClip Scrape();
[[nodiscard]] SharedClip Horn();

[[nodiscard]] SharedClip Bump();
[[nodiscard]] SharedClip Crash();
/// The rush of another car going by.
[[nodiscard]] const std::vector<SharedClip>& Passing();
/// One count before the start, and the start itself.
[[nodiscard]] SharedClip CountdownPip();
[[nodiscard]] SharedClip StartTone();

}  // namespace oncoming::CarSounds
