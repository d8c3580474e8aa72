/*
 * Creates the frame's message boxes and keeps them in the content container; the box itself serves
 * as the handle that its owner later gives back to hide it.
 */
#include "app/utils/AppMessageBoxManager.h"

#include "app/view/BaseAppContent.h"
#include "app/view/BaseAppMessageBox.h"

namespace mq::app {

MessageBoxHandle AppMessageBoxManager::showMessageBox(const MessageBoxContent& content)
{
    const BaseAppMessageBox::Options options{
        .allowContinue = false, .maxWidth = _container->baseWidth(), .maxHeight = _container->baseHeight()};
    const auto box = create<BaseAppMessageBox>(content, options);
    box->load();
    _container->addMessageBox(box);
    return box;
}

void AppMessageBoxManager::hideMessageBox(const MessageBoxHandle& box)
{
    // A handle of another box type, or an empty one, fails the cast and is ignored.
    if (const auto ours = box.as<BaseAppMessageBox>()) {
        _container->removeMessageBox(ours);
        ours->cleanup();
    }
}

} // namespace mq::app
