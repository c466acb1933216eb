// The livery editor: the list of placed stickers, the gizmo, the fine controls and the two dialogs.
#pragma once

#include "content/screens/garage/garage.h"

namespace oncoming {

/// `page` holds the appearance screen, whose paint panel the editor shares.
void BuildLiveryEditor(const Garage& garage, Object& page);

}  // namespace oncoming
