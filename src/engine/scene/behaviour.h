// The one header that a game component needs: the scene tree, events, routines, tweens, time and the log.
#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/base/time.h"
#include "engine/base/tween.h"
#include "engine/scene/injection.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
