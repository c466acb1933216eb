// The top of a tree of widgets, shown over the screen or standing in the world.
#pragma once

#include <vector>

#include "engine/base/run.h"
#include "engine/widgets/widget.h"

namespace oncoming {

/// Canvases do not nest. A screen canvas covers the screen and is scaled so that `kReferenceSize` just fits; the engine
/// owns its pose. A world canvas (see `WorldCanvas`) takes its size from its widget's layout.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    explicit Canvas(int sortingOrder = 0) : order(sortingOrder) {}

    /// A higher one is drawn later and touched first.
    int order;

    [[nodiscard]] Vec2 Size() const { return GetObject().Require<Widget>().Size(); }
    [[nodiscard]] virtual bool IsOnScreen() const { return true; }

    /// Pixels for each unit of a screen canvas.
    [[nodiscard]] static float ScreenScale();
    /// Those that are live, from back to front.
    [[nodiscard]] static std::vector<Canvas*> All();

    /// Brings every active widget's size and position up to date. The engine does so before it draws or touches them,
    /// and at the end of a frame in which one was shown or hidden.
    static void LayOutAll();
    static void RequestLayout() { layoutRequested_ = true; }
    static void LayOutIfRequested();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();

    static inline PerRun<bool, RunLevel::Engine> layoutRequested_{false};
};

}  // namespace oncoming
