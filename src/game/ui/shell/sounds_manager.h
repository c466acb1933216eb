// The short sounds of the interface.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

struct SoundItem {
    std::string key;
    SharedClip sourceValue;
};

struct SoundsLibrary {
    SharedClip emptyClip;
    OrderedMap<std::string, SoundItem> library;

    /// A key that is there already keeps its clip.
    void AddSound(const std::string& key, SharedClip clip);
    void AddEmptySoundToLibrary(const std::string& key) { AddSound(key, emptyClip); }
    /// Null for an unknown key.
    [[nodiscard]] SharedClip GetSound(const std::string& key) const;
};

/// Plays each sound once, over whatever is playing. Its object carries an `AudioSource`.
class SoundsManager : public Component {
public:
    static inline PerRun<Ref<SoundsManager>> instance;

    SoundsLibrary library;

    void Ring(SharedClip clip) { Play(std::move(clip), 1); }
    /// A little lower each time, at random.
    void RingPitch(SharedClip clip);
    void RingFromKey(const std::string& key) { Ring(library.GetSound(key)); }
    void RingFromKeyWithPitch(const std::string& key) { RingPitch(library.GetSound(key)); }

private:
    void Awake() override;
    void Play(SharedClip clip, float pitch);
};

/// Plays a clip when the button of its object is pressed.
class SoundExecutorUI : public Component {
public:
    SharedClip clip;
    bool playWithPitch = false;
    /// Also each time that the object is shown.
    bool playOnAwake = false;

    void Play();

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace oncoming
