/*
 * Owns the SDL window with its OpenGL ES context and turns SDL's events into the stage's input
 * events. Everything works on one static instance, whose context is created either by open(),
 * which then shows the window, or by requireContext(), which leaves it hidden. Input goes from
 * pollEvent() through translate(), which hands window events to translateWindowEvent() and has
 * mouseEvent() convert positions to pixels. The pressed flag set by the button events decides
 * whether leaving the window counts as the pointer leaving. open() has to come before anything
 * that needs a context, or it throws.
 */
#include "platform/runtime/Window.h"

#include "platform/runtime/Runtime.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace mq::runtime {

namespace {

/// Half the size that the game is designed at.
constexpr int PREFERRED_WIDTH = 575;
constexpr int PREFERRED_HEIGHT = 1024;
constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr int MIN_WINDOW_SIDE = 160;
constexpr int LINES_PER_NOTCH = 3;

constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
};

// Tries the named keys first, then the ranges of function keys, digits and letters, and last the
// physical position. The ranges rely on Key numbering its members consecutively, as SDL does.
Key translateKey(const SDL_Keysym& key)
{
    for (const auto& [code, named] : NAMED_KEYS)
        if (key.sym == code)
            return named;
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + key.sym - SDLK_F1);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return static_cast<Key>(key.sym);
    // Letters are reported as capitals whether or not Shift is held: SDLK_c is two past SDLK_a and
    // gives 'C'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<Key>('A' + key.sym - SDLK_a);

    // On a layout without Latin letters, shortcuts go by where the key is.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>('A' + key.scancode - SDL_SCANCODE_A);
    // The key at the grave position counts as Backquote whatever character the layout puts there.
    return key.scancode == SDL_SCANCODE_GRAVE ? Key::Backquote : Key::Unknown;
}

Modifiers modifiersOf(unsigned state)
{
    return {(state & KMOD_SHIFT) != 0, (state & KMOD_CTRL) != 0, (state & KMOD_ALT) != 0};
}

void startVideo()
{
    // A software renderer spends most of a frame's main-thread time inside its own calls. Mesa can take the calls
    // on a thread of its own and let this one go on with the next frame's work; what is drawn is the same. Set before
    // the driver is loaded, and only where the user has not chosen otherwise. Mesa announces on the console every
    // option that the environment sets, unless asked to keep quiet.
    if (!SDL_getenv("mesa_glthread")) {
        // The last argument, 0, means do not overwrite, so a MESA_DEBUG that the user has set
        // survives the next line.
        SDL_setenv("mesa_glthread", "true", 0);
        SDL_setenv("MESA_DEBUG", "silent", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(fmt::format("No display to open a window on: {}", SDL_GetError()));
}

/// Without a display SDL falls back to drivers whose windows nobody can see; that must have been asked for.
void requireDisplay()
{
    // Must run after startVideo(): SDL names no driver until video is initialised, and a
    // string_view cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw Error("No display to open a window on: neither X11 nor Wayland can be reached");
}

int heightThatFits()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return PREFERRED_HEIGHT;
    // A usable height of 768 gives 720, and one of 1080 is capped at 1024.
    return std::clamp(usable.h - TITLE_BAR_ALLOWANCE, MIN_WINDOW_SIDE, PREFERRED_HEIGHT);
}

} // namespace

Window& Window::instance()
{
    static Window window;
    return window;
}

Window* Window::shown()
{
    // A context alone is not enough: the hidden window made by requireContext() is not reported
    // here.
    return instance()._isShown ? &instance() : nullptr;
}

void Window::requireContext()
{
    // GL needs a window to make a context for, so a hidden one of a single pixel does.
    if (!instance()._context)
        instance().createContext("", 1, 1);
}

Window& Window::open(const std::string& title, int width, int height)
{
    Window& window = instance();
    // The context may come from an earlier open() or from requireContext(). Either way it belongs
    // to a window that exists already, and a second one would replace the handle and the context
    // that are in use.
    if (window._context)
        throw Error("The window must be opened once, before anything is drawn");
    startVideo();
    requireDisplay();
    // The height is settled first, because the width may be derived from it. A width of 400 alone
    // gives a height of 712; with neither given, a fitting height of 720 gives a width of 404.
    if (height <= 0)
        height = width > 0 ? width * PREFERRED_HEIGHT / PREFERRED_WIDTH : heightThatFits();
    if (width <= 0)
        width = height * PREFERRED_WIDTH / PREFERRED_HEIGHT;

    window.createContext(title, width, height);
    // The window is still hidden here, so the limit holds before the user can resize it.
    SDL_SetWindowMinimumSize(window._handle, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    SDL_ShowWindow(window._handle);
    // Applies to the current context, which createContext() has just made; present() then keeps to
    // the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    window._isShown = true;
    return window;
}

void Window::createContext(const std::string& title, int width, int height)
{
    // Repeated for the way through requireContext(). After open() it just raises SDL's count for
    // the subsystem.
    startVideo();
    // The click that brings the window to the front also arrives as a press, instead of being
    // spent on the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL reads the attributes while it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _handle ? SDL_GL_CreateContext(_handle) : nullptr;
    if (!_context)
        throw Error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

ResizeEvent Window::size() const
{
    ResizeEvent size;
    // Pixels, not the points of SDL_GetWindowSize(): on a high-density display the two differ, and
    // the stage is drawn in pixels.
    SDL_GL_GetDrawableSize(_handle, &size.width, &size.height);
    return size;
}

void Window::present()
{
    SDL_GL_SwapWindow(_handle);
}

void Window::setFullScreen(bool fullScreen)
{
    // The desktop variant keeps the display's resolution and stretches the window to it. The new
    // size reaches the stage as a size-changed event.
    SDL_SetWindowFullscreen(_handle, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::minimize()
{
    SDL_MinimizeWindow(_handle);
}

void Window::setHandCursor(bool hand)
{
    // The stage calls this on every poll, so an unchanged cursor must cost nothing.
    if (std::exchange(_showsHand, hand) == hand)
        return;
    if (!_handCursor)
        _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_SetCursor(hand ? _handCursor : SDL_GetDefaultCursor());
}

std::optional<InputEvent> Window::pollEvent()
{
    // Events that translate to nothing are skipped here, so an empty result means that the queue
    // has run dry. The stage's polling loop ends on that.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (std::optional<InputEvent> input = translate(event))
            return input;
    return {};
}

std::optional<InputEvent> Window::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        quit();
        return {};
    case SDL_WINDOWEVENT:
        return translateWindowEvent(event);
    case SDL_MOUSEMOTION:
        return mouseEvent(MouseEvent::Type::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Other buttons are dropped before the flag changes, so a right click during a drag does
        // not end it.
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        _isPressed = event.type == SDL_MOUSEBUTTONDOWN;
        MouseEvent mouse =
            mouseEvent(_isPressed ? MouseEvent::Type::Down : MouseEvent::Type::Up, event.button.x, event.button.y);
        mouse.clickCount = event.button.clicks;
        return mouse;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.y == 0)
            return {};
        // Borrowed for its conversion to pixels and its modifiers; no move is sent. One notch
        // becomes three lines.
        const MouseEvent mouse = mouseEvent(MouseEvent::Type::Move, event.wheel.mouseX, event.wheel.mouseY);
        return WheelEvent{event.wheel.y * LINES_PER_NOTCH, mouse.position, mouse.modifiers};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key key = translateKey(event.key.keysym);
        // A held Escape would back out of every screen and then out of the game.
        if (key == Key::Back && event.key.repeat)
            return {};
        return KeyEvent{key, event.type == SDL_KEYDOWN, modifiersOf(event.key.keysym.mod)};
    }
    case SDL_TEXTINPUT:
        return TextInputEvent{event.text.text};
    default:
        return {};
    }
}

std::optional<InputEvent> Window::translateWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Asks for the drawable size, since the numbers in the event itself are in points.
        return size();
    case SDL_WINDOWEVENT_MINIMIZED:
        return ActivationEvent{false};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // May follow without a deactivation before it, as when focus returns to a visible window;
        // the stage ignores a state that it is already in.
        return ActivationEvent{true};
    case SDL_WINDOWEVENT_LEAVE:
        // A drag goes on outside the window.
        if (_isPressed)
            return {};
        [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing the focus ends a drag even while the button is down, as its release may go to
        // another window. The window stays active: minimising is what deactivates it.
        _isPressed = false;
        return MouseEvent{MouseEvent::Type::Leave};
    default:
        return {};
    }
}

MouseEvent Window::mouseEvent(MouseEvent::Type type, int x, int y) const
{
    // Stays 1 if SDL cannot tell the size, so that the division below is defined.
    int widthInPoints = 1;
    SDL_GetWindowSize(_handle, &widthInPoints, nullptr);
    // A window 575 points wide with 1150 pixels has a density of 2, and the point (100, 50)
    // becomes (200, 100). The ratio of the widths serves both axes.
    const double density = static_cast<double>(size().width) / widthInPoints;
    return {type, {x * density, y * density}, modifiersOf(SDL_GetModState())};
}

} // namespace mq::runtime
