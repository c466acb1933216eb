// The one header that a screen's builder needs.
#pragma once

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/displays.h"
#include "content/screens/kit/options.h"
#include "engine/widgets/controls/scroll_view.h"
