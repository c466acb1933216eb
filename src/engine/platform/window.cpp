/*
 * Opens the window, its OpenGL ES context and the accelerometer through SDL, and carries state
 * between SDL and the engine. PollEvents empties the event queue into InputFeed and ends with
 * FollowSettings, which writes the drawable size to Screen and applies changed settings to SDL.
 * Pointer positions reach the engine in drawable pixels counted from the bottom left, whatever
 * units the window uses. Native owns the SDL handles and releases them even if the constructor
 * throws midway.
 */
#include "engine/platform/window.h"

#include <optional>

#include <SDL.h>

#include "engine/base/failure.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace oncoming {
namespace {

constexpr Size2 kSmallestWindow{640, 360};

/// By place on the keyboard, so that WASD works in any layout.
std::optional<Key> ToKey(SDL_Scancode code) {
    // Relies on Key starting with A to Z in order, as the scancodes do: C minus A is 2, the third
    // key.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LSHIFT, Key::Shift},
        {SDL_SCANCODE_RSHIFT, Key::Shift},
        {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_F12, Key::F12},
    };
    for (const auto& [other, key] : kOthers) {
        if (other == code) return key;
    }
    return std::nullopt;
}

/// From a share of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::size); }

// The window size must be at least 1 on both axes, as mouse positions are divided by it; touches
// already come as shares. In a 640 by 360 window with a 1280 by 720 drawable, the mouse at (320,
// 90) has the share (0.5, 0.25) and lands at (640, 540).
void FeedInput(const SDL_Event& event, Vec2 windowSize) {
    const auto mouseAt = [&](int x, int y) { return ToScreen(Vec2(x, y) / windowSize); };
    const auto finger = [&](auto feed) {
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is not negative.
        feed(static_cast<int>(event.tfinger.fingerId & INT32_MAX), ToScreen({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return (event.button.state == SDL_PRESSED ? InputFeed::PointerDown : InputFeed::PointerUp)(
                InputFeed::kMouseFinger, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return InputFeed::PointerMove(InputFeed::kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            return finger(InputFeed::PointerDown);
        case SDL_FINGERMOTION:
            return finger(InputFeed::PointerMove);
        case SDL_FINGERUP:
            return finger(InputFeed::PointerUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys without a counterpart are dropped. SDL repeats the event while a key is held,
            // and the repeats are passed on as well.
            if (const auto key = ToKey(event.key.keysym.scancode)) {
                (event.key.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
            }
            return;
        case SDL_TEXTINPUT:
            return InputFeed::Text(event.text.text);
        case SDL_SENSORUPDATE: {
            // The sensor reports the force that holds the device up, along its portrait axes.
            const float* force = event.sensor.data;
            // Negated, the force points the way of gravity, and swapping the first two axes turns
            // it to landscape. A device flat on its back reads about (0, 0, 9.8), which becomes
            // (0, 0, -1).
            return InputFeed::Tilt(Vec3(force[1], -force[0], -force[2]) / SDL_STANDARD_GRAVITY);
        }
        default:
            return;
    }
}

// Tilt is optional: without sensor support or an accelerometer this gives null, and the game runs
// on.
SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void ThrowNoGraphics(const char* what) {
    throw FatalError(fmt::format("no usable graphics: cannot {} ({})", what, SDL_GetError()));
}

}  // namespace

struct Window::Native {
    ~Native() {
        // The reverse of the order of opening, with SDL itself last. The tests cover a constructor
        // that stopped before all three were open.
        if (accelerometer) SDL_SensorClose(accelerometer);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;
    // Empty until FollowSettings first runs, so that the first comparison differs and the swap
    // interval is set.
    std::optional<bool> verticalSync;
};

Window::Window(Size2 size, bool offscreen) : native_(std::make_unique<Native>()) {
    // The override priority wins over a driver named in the environment. This hint has to be in
    // place before SDL_Init picks the driver.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from making mouse events out of touches, which would feed each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoGraphics("reach the display");
    // SDL falls back to drawing unseen, which a player would take for a hang.
    if (!offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw FatalError("no usable graphics: there is no display to open a window on");
    }

    // The attributes must be set before the window is created, as they decide its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Asks for no depth buffer, so code that draws to the window itself cannot count on one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    native_->window = SDL_CreateWindow("Oncoming", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!native_->window) ThrowNoGraphics("open a window");
    native_->context = SDL_GL_CreateContext(native_->window);
    if (!native_->context) ThrowNoGraphics("start OpenGL ES 3.0");
    if (!offscreen) {
        SDL_SetWindowMinimumSize(native_->window, kSmallestWindow.x, kSmallestWindow.y);
        native_->accelerometer = OpenAccelerometer();
    }
    // Fills Screen::size before the first PollEvents.
    FollowSettings();
}

Window::~Window() = default;

void Window::PollEvents() {
    Size2 windowSize;
    SDL_GetWindowSize(native_->window, &windowSize.x, &windowSize.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The event is a union, so its window part is read only for window events.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : SDL_WINDOWEVENT_NONE;
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) suspended_ = true;
        if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
            change == SDL_WINDOWEVENT_MAXIMIZED) {
            suspended_ = false;
        }
        // A window size of 0 becomes 1 and cannot divide by zero.
        FeedInput(event, glm::max(windowSize, 1));
    }
    FollowSettings();
}

void Window::FollowSettings() {
    SDL_GL_GetDrawableSize(native_->window, &Screen::size.x, &Screen::size.y);
    // Keeps the size usable as a divisor when the drawable has none, as it may while minimized.
    Screen::size = glm::max(Screen::size, 1);
    if (native_->verticalSync != Application::verticalSync) {
        native_->verticalSync = Application::verticalSync;
        SDL_GL_SetSwapInterval(Application::verticalSync ? 1 : 0);
    }
    // Compared with SDL's own state, so SDL is called only when the two differ.
    if (Application::screenMaySleep != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        Application::screenMaySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
    // SDL sends SDL_TEXTINPUT only while text input is active.
    if (Input::IsEditingText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsEditingText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

// With a swap interval of 1 this may wait for the display.
void Window::Present() { SDL_GL_SwapWindow(native_->window); }

}  // namespace oncoming
