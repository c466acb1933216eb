/*
 * While its source is live, draws a rounded box of blur first, then the image's own look over it.
 */
#include "engine/widgets/blurred_panel.h"

#include "engine/widgets/drawing/canvas_pen.h"

namespace oncoming {

void BlurredPanel::Draw(CanvasPen& pen, Rect bounds) const {
    if (source && source->IsLive()) {
        CanvasPen blurring = pen;
        blurring.ShowBlur();
        blurring.DrawBox(bounds, {cornerRadius}, kWhite);
    }
    Image::Draw(pen, bounds);
}

}  // namespace oncoming
