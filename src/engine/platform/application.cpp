#include "engine/platform/application.h"

#include <SDL.h>

namespace oncoming {

bool Application::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace oncoming
