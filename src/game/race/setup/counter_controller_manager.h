// The countdown before a race.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/label.h"

namespace oncoming {

class CounterControllerManager : public Component {
public:
    Ref<Object> panelGo;
    Ref<Label> count;
    Color goColor = kWhite;
    Ref<AudioSource> speaker;
    SharedClip countClip;
    SharedClip goClip;
    /// The countdown has ended.
    Event<> go;

    /// Shows the panel and counts down from three.
    Routine Begin();
    /// Ends the countdown.
    void CallEvent() { go.Invoke(); }

private:
    void Flash(const SharedClip& sound);
};

}  // namespace oncoming
