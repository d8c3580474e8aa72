#pragma once

#include "platform/core/Handler.h"
#include "platform/core/Value.h"

namespace mq::app {

struct MessageBoxType {
    static constexpr const char* ERROR = "error";
    static constexpr const char* WARNING = "warning";
    static constexpr const char* INFO = "info";
    static constexpr const char* QUESTION = "question";
};

/// Identifies a box to the manager that showed it; may be empty.
using MessageBoxHandle = Ref<Object>;

/// What a box is asked to show. The message, the title and the actions are markup: escape what comes from outside.
struct MessageBoxContent {
    std::string message;
    std::string title;
    /// The captions of the buttons.
    std::vector<std::string> actions;
    /// Takes the index of the chosen action. The box stays until it is hidden.
    Handler<int, const MessageBoxHandle&> callback;
    std::string type;
    Value data;
};

/// Shows message boxes (`AppSYS::messageBoxManager`). The launcher, the frame and the game each have their own, and
/// some show a fixed picture or text whatever they are given.
class IMessageBoxManager {
public:
    virtual ~IMessageBoxManager() = default;

    virtual MessageBoxHandle showMessageBox(const MessageBoxContent& content) = 0;
    virtual void hideMessageBox(const MessageBoxHandle& box) = 0;
};

} // namespace mq::app
