#pragma once

#include "platform/runtime/Input.h"

#include <optional>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace mq::runtime {

/// The process's one window and its OpenGL ES context. Both last until the process ends.
class Window {
public:
    /// A side of 0 is chosen to fit the display. Throws a one-line error without a display or without OpenGL.
    static Window& open(const std::string& title, int width, int height);
    /// Null until open().
    static Window* shown();
    /// Makes sure that GL calls can be made; before open(), on a hidden window.
    static void requireContext();

    /// The size in pixels.
    ResizeEvent size() const;
    SDL_Window* handle() const { return _handle; }

    /// The next event that concerns the stage. A request to close the window quits the runtime.
    std::optional<InputEvent> pollEvent();
    void present();
    void setFullScreen(bool fullScreen);
    /// Asks the desktop to put the window away; the stage hears of it as a deactivation.
    void minimize();
    void setHandCursor(bool hand);

private:
    static Window& instance();

    void createContext(const std::string& title, int width, int height);
    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> translateWindowEvent(const SDL_Event& event);
    MouseEvent mouseEvent(MouseEvent::Type type, int x, int y) const;

    SDL_Window* _handle = nullptr;
    void* _context = nullptr;
    SDL_Cursor* _handCursor = nullptr;
    bool _isShown = false;
    bool _showsHand = false;
    bool _isPressed = false;
};

} // namespace mq::runtime
