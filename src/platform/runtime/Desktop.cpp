/*
 * Turns the game's requests into SDL calls, a spawned xdg-open, file writes and an exec of the
 * program's own image. Each DesktopRequest goes out through one shared signal: before the spawn,
 * the dialog and the restart, but for a save only after the write has succeeded. Window::shown()
 * is asked anew on each call, so the same functions serve a run with a window and one without.
 * Both kinds of dialog go through confirm(), which blocks the calling thread until it has an
 * answer.
 */
#include "platform/runtime/Desktop.h"

#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace mq::runtime {

namespace {

constexpr std::string_view OPENABLE_SCHEMES[] = {"http://", "https://", "mailto:", "market://"};

std::string& offscreenClipboard()
{
    static std::string text;
    return text;
}

bool isOpenable(const std::string& url)
{
    const std::string lowered = utf8::toLower(url);
    return url.find('\0') == std::string::npos &&
           std::any_of(std::begin(OPENABLE_SCHEMES), std::end(OPENABLE_SCHEMES),
                       [&](std::string_view scheme) { return lowered.starts_with(scheme); });
}

/// Waits for the answer, and returns whether it was the first button. It is when nobody can be asked: offscreen,
/// and on a desktop without message boxes, where the message goes to standard error.
bool confirm(const std::string& title, const std::string& message, const std::vector<std::string>& labels)
{
    if (!Window::shown())
        return true;
    std::vector<SDL_MessageBoxButtonData> buttons;
    buttons.reserve(labels.size());
    // A button's id is its index, read before the push: "Save" gets 0 and "Cancel" 1. The buttons
    // only point at the label texts, so `labels` must outlive the box.
    for (const std::string& label : labels)
        buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});
    // Return picks the first button and Escape the last. With a single label both flags land on
    // the same button, and an empty list would leave front() nothing to refer to.
    buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 Window::shown()->handle(),
                                 title.c_str(),
                                 message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    // Closing the box without a button leaves -1, which counts as not choosing the first.
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        fmt::print(stderr, "{}: {} (not shown: {})\n", title, message, SDL_GetError());
        return true;
    }
    return chosen == 0;
}

std::filesystem::path downloadsFolder()
{
    if (!settings().home.empty())
        return settings().home / "downloads";
    // GLib returns null when the user has no downloads folder configured; the home folder takes
    // its place. The string belongs to GLib and is not freed here.
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    return folder ? folder : g_get_home_dir();
}

std::filesystem::path unusedDownloadPath(const std::string& name)
{
    // Slashes become underscores so that the name stays a single path component: "a/b.png" is
    // saved as "a_b.png".
    const std::filesystem::path file = replaceAll(name, "/", "_");
    std::filesystem::path path = downloadsFolder() / file;
    // Counts up from 2 until a name is free: with "map.png" and "map (2).png" taken, the result is
    // "map (3).png".
    for (int copy = 2; std::filesystem::exists(path); ++copy)
        path = downloadsFolder() / fmt::format("{} ({}){}", file.stem().string(), copy, file.extension().string());
    return path;
}

std::vector<std::string> ownArguments()
{
    // The kernel ends each argument with a NUL, so splitting there keeps spaces and empty
    // arguments intact.
    std::vector<std::string> arguments;
    std::ifstream commandLine("/proc/self/cmdline");
    for (std::string argument; std::getline(commandLine, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

std::string systemLanguage()
{
    // A locale such as "de_DE.UTF-8" gives "de"; "C" is too short and gives "en".
    const std::string name = g_get_language_names()[0];
    return name.size() >= 2 && g_ascii_islower(name[0]) ? name.substr(0, 2) : "en";
}

} // namespace

SignalAny<DesktopRequest, const std::string&>& onDesktopRequest()
{
    static SignalAny<DesktopRequest, const std::string&> signal;
    return signal;
}

std::string clipboardText()
{
    if (!Window::shown())
        return offscreenClipboard();
    // SDL allocates this text, so it has to go back through SDL_free, which the pointer does even
    // if sanitize() throws.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return utf8::sanitize(text ? text.get() : "");
}

void setClipboardText(const std::string& text)
{
    if (Window::shown())
        SDL_SetClipboardText(text.c_str());
    else
        offscreenClipboard() = text;
}

bool openUrl(const std::string& url)
{
    if (!isOpenable(url))
        return false;
    onDesktopRequest().send(DesktopRequest::OpenUrl, url);
    if (!Window::shown())
        return true;
    // The address is passed as one argument with no shell between, so characters such as & or ;
    // have no special meaning. The result tells whether xdg-open was started, not whether it
    // managed to open the address.
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    return g_spawn_async(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                         nullptr, nullptr);
}

bool isWebAddress(const std::string& url)
{
    const std::string lowered = utf8::toLower(url);
    return url.find('\0') == std::string::npos && (lowered.starts_with("http://") || lowered.starts_with("https://"));
}

void showModalDialog(const std::string& title, const std::string& message, const std::string& button,
                     const Handler<>& onDismissed)
{
    onDesktopRequest().send(DesktopRequest::ShowDialog, fmt::format("{}\n{}\n{}", title, message, button));
    // The answer is ignored, since there is just one button. The handler runs from the frame loop,
    // not from inside this call.
    confirm(title, message, {button});
    callAfterFrames(1, onDismissed);
}

std::filesystem::path saveWithDialog(const std::string& name, std::string_view content)
{
    std::filesystem::path path = unusedDownloadPath(name);
    if (!confirm("Save", fmt::format("Save as {}?", path.string()), {"Save", "Cancel"}))
        return {};

    // A failure to create the folder is not thrown here; the write below then fails and raises the
    // Error. The flush brings a full disk to light before the stream's state is tested.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush))
        throw Error(fmt::format("Cannot write {}", path.string()));
    onDesktopRequest().send(DesktopRequest::SaveFile, path.string());
    return path;
}

void relaunch()
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    onDesktopRequest().send(DesktopRequest::Relaunch, program.string());
    if (!Window::shown())
        return;

    // The pointers refer into these strings, which must stay unchanged until execv; the list has
    // to end with a null.
    std::vector<std::string> arguments = ownArguments();
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // The connections to the server, the display and the sound device must not live on in the new process.
    std::fflush(nullptr);
    // Descriptors from 3 up are only marked to close on a successful exec, so they are still open
    // if both attempts fail. execv returns only on failure, which is why the next attempt and the
    // throw simply follow.
    close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);
    execv(program.c_str(), pointers.data());
    // A program that was rebuilt while it ran is no longer at its path.
    execv("/proc/self/exe", pointers.data());
    throw Error(fmt::format("Cannot restart {}: {}", program.string(), std::strerror(errno)));
}

Capabilities capabilities()
{
    utsname system{};
    uname(&system);
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    // The stage's size stands in for the screen's until a window is shown; then the first
    // display's mode overwrites it.
    SDL_DisplayMode screen{.w = Stage::instance().stageWidth(), .h = Stage::instance().stageHeight()};
    if (Window::shown())
        SDL_GetDesktopDisplayMode(0, &screen);
#ifdef NDEBUG
    constexpr bool isDebugBuild = false;
#else
    constexpr bool isDebugBuild = true;
#endif
    return {.playerType = "Desktop",
            .manufacturer = system.sysname,
            .version = fmt::format("SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch),
            .isDebugger = isDebugBuild,
            .os = fmt::format("{} {}", system.sysname, system.release),
            .cpuArchitecture = system.machine,
            .language = systemLanguage(),
            .screenResolutionX = screen.w,
            .screenResolutionY = screen.h};
}

} // namespace mq::runtime
