/*
 * Passes links and fatal messages to the system through SDL.
 */
#include "engine/platform/application.h"

#include <SDL.h>

namespace oncoming {

bool Application::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void Application::ShowFatalMessage(const std::string& message) {
    // With no parent window, it works before one exists.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Oncoming", message.c_str(), nullptr);
}

}  // namespace oncoming
