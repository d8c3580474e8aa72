/*
 * Logs mouse events under the application content, naming the object that listens for the event
 * rather than the one that was hit. The handler registered by logMouseEvents passes each event to
 * logMouseEvent, which leaves out the log viewer and marked objects and asks findListener for the
 * name.
 */
#include "app/utils/MouseEventLog.h"

#include "app/view/BaseAppContent.h"
#include "display/util/SpriteUtil.h"
#include "platform/core/Numbers.h"
#include "util/DeveloperPanel.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

/// The target or its nearest ancestor, below the content, that listens for the event.
Ref<vec::InteractiveObject> findListener(const BaseAppContent& content, const vec::MouseEvent& event)
{
    for (const Ref<vec::InteractiveObject>& object : event.target->pathToTop()) {
        // Listeners on the content itself or above it do not count; with none below it the result
        // is null and nothing is logged.
        if (object.get() == &content)
            break;
        if (object->hasListener(event.type))
            return object;
    }
    return nullptr;
}

void logMouseEvent(const BaseAppContent& content, const vec::MouseEvent& event)
{
    // The panel is looked up at each event, so logging may be set up before the panel is added.
    if (!content.logPanel() || content.logPanel()->contains(event.target))
        return;
    const Ref<vec::InteractiveObject> listener = findListener(content, event);
    if (!listener || listener.is<INotMouseLoggable>())
        return;
    std::string text = fmt::format("mouse/{}: {}", vec::nameOf(event.type),
                                   display::SpriteUtil::getIdentifyWithParents(listener.get()));
    if (event.type == vec::Mouse::Click)
        text += fmt::format(" ({},{})", numberToString(event.stagePosition.x), numberToString(event.stagePosition.y));
    logger().logEvent(text);
}

} // namespace

void logMouseEvents(const Ref<BaseAppContent>& content, bool withHovers)
{
    const Handler<vec::MouseEvent&> log{
        content, [owner = content.get()](const vec::MouseEvent& event) { logMouseEvent(*owner, event); }};
    // Capture runs before the target's own handlers, so the path is read before a click can take
    // the object off the display tree.
    content->onMouseCapture(vec::Mouse::Click).addHandler(log);
    if (withHovers) {
        content->onMouseCapture(vec::Mouse::RollOver).addHandler(log);
        content->onMouseCapture(vec::Mouse::Over).addHandler(log);
    }
}

} // namespace mq::app
