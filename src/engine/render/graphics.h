// Draws frames: the cameras' textures, sun shadows, the scene, post-processing and the overlay.
#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/render/frame_counts.h"
#include "engine/render/picture.h"

namespace oncoming {

class Camera;

/// There is one at a time, and it needs the window's context for all its life.
class Graphics : public Tracked {
public:
    Graphics();
    ~Graphics();

    /// Throws when there is none.
    [[nodiscard]] static Graphics& Get();

    /// Leaves the frame ready to be presented.
    void DrawFrame();
    /// Films only the textures that were asked for.
    void SkipFrame();
    /// Draws what `camera` sees into its texture.
    void Film(const Camera& camera);

    /// The frame that has been drawn and not yet presented.
    [[nodiscard]] Picture ReadScreen() const;
    /// Returns once everything asked for so far has really been drawn.
    void WaitUntilDrawn() const;
    /// Of the latest frame.
    [[nodiscard]] FrameCounts Counts() const;

private:
    struct Passes;

    void BeginFrame();
    void DrawOnScene(const Camera& camera);
    void DrawMirror(const Camera& camera, float height);
    void DrawView(const Camera& camera, Size2 targetSize, float shadowReach);

    std::unique_ptr<Passes> passes_;
};

}  // namespace oncoming
