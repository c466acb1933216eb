// Blends a camera between a perspective and an orthographic projection.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class MatrixBlender : public Component {
public:
    /// `reverse` starts fast and ends slowly.
    void BlendToMatrix(const Mat4& target, float duration, float ease, bool reverse);

private:
    Routine Blend(Mat4 target, float duration, float ease, bool reverse);
};

class Perspective : public Component {
public:
    float fov = 60;
    float near = 0.3f;
    float far = 1000;
    float orthographicSize = 50;

    /// Also on the key O.
    void OrthoCubeToggle();

private:
    void Start() override;
    void Update() override;

    Mat4 ortho_{1};
    Mat4 perspective_{1};
    bool orthoOn_ = false;
};

}  // namespace oncoming
