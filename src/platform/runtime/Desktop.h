#pragma once

#include "platform/core/Signal.h"

#include <filesystem>
#include <string>

/// What the game asks of the desktop around it. While the stage is offscreen nothing reaches the desktop: the
/// clipboard is the process's own, dialogs answer themselves, and the rest is only announced.
namespace mq::runtime {

enum class DesktopRequest { OpenUrl, ShowDialog, SaveFile, Relaunch };

/// Announces each request with its address, its path, or a dialog's title, message and button on three lines.
SignalAny<DesktopRequest, const std::string&>& onDesktopRequest();

std::string clipboardText();
void setClipboardText(const std::string& text);

/// Hands a web, mail or store address to the program that the desktop has for it. False for any other address, and
/// when it could not be handed over.
bool openUrl(const std::string& url);

/// An http or https address: all that a box shown on an error or a forced update may open.
bool isWebAddress(const std::string& url);

/// A system dialog with one button. `onDismissed` is called in the frame after it has closed.
void showModalDialog(const std::string& title, const std::string& message, const std::string& button,
                     const Handler<>& onDismissed);

/// Offers to save a file of that name among the user's downloads, and never replaces one. Returns its path, which is
/// empty when the user declined; throws when it cannot be written.
std::filesystem::path saveWithDialog(const std::string& name, std::string_view content);

/// Replaces the process by a fresh one with the same arguments.
void relaunch();

struct Capabilities {
    std::string playerType;
    std::string manufacturer;
    std::string version;
    bool isDebugger = false;
    std::string os;
    std::string cpuArchitecture;
    /// Two letters.
    std::string language;
    int screenResolutionX = 0;
    int screenResolutionY = 0;
};

Capabilities capabilities();

} // namespace mq::runtime
