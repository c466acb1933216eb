// The screens for logging in and registering.
#pragma once

#include "game/cloud/accounts/authentication.h"

namespace oncoming {

/// `parent` must outlast the scenes, as `account` does.
void BuildAccountScreens(Object& parent, Authentication& account);

}  // namespace oncoming
