/*
 * Plays interface clips through the one AudioSource beside the SoundsManager. A SoundExecutorUI
 * hands its clip to SoundsManager::instance when pressed or, if asked, when enabled, and does
 * nothing while there is no manager. Plain and pitched sounds both end in SoundsManager::Play.
 */
#include "game/ui/shell/sounds_manager.h"

#include "engine/base/random.h"
#include "engine/widgets/controls/button.h"
#include "game/core/single_instance.h"

namespace oncoming {
namespace {

constexpr float kLowestPitch = 0.92f;

}  // namespace

void SoundsLibrary::AddSound(const std::string& key, SharedClip clip) {
    if (!library.Find(key)) library[key] = {key, std::move(clip)};
}

SharedClip SoundsLibrary::GetSound(const std::string& key) const {
    const SoundItem* item = library.Find(key);
    return item ? item->sourceValue : nullptr;
}

void SoundsManager::Awake() {
    if (ClaimInstance(*this)) GetObject().MakePersistent();
}

void SoundsManager::RingPitch(SharedClip clip) { Play(std::move(clip), Random().Range(kLowestPitch, 1.0f)); }

void SoundsManager::Play(SharedClip clip, float pitch) {
    // An unknown key arrives here as a null clip and stays silent.
    if (!clip) return;
    auto& audioSource = GetObject().Require<AudioSource>();
    // Set for plain sounds too, since the source keeps the pitch of the sound before.
    audioSource.pitch = pitch;
    audioSource.PlayOneShot(std::move(clip));
}

void SoundExecutorUI::Play() {
    if (const Ref<SoundsManager> sounds = SoundsManager::instance)
        playWithPitch ? sounds->RingPitch(clip) : sounds->Ring(clip);
}

void SoundExecutorUI::Awake() {
    if (auto* button = GetObject().Get<Button>()) button->onClick.AddListener(this, &SoundExecutorUI::Play);
}

void SoundExecutorUI::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace oncoming
