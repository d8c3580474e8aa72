#pragma once

#include "app/utils/IMessageBoxManager.h"

namespace mq::app {

class BaseAppContent;

/// Shows the frame's plain boxes in the middle of the content. They have no close button: their owners hide them.
class AppMessageBoxManager final : public IMessageBoxManager {
public:
    explicit AppMessageBoxManager(Ref<BaseAppContent> container) : _container(std::move(container)) {}

    MessageBoxHandle showMessageBox(const MessageBoxContent& content) override;
    /// Ignores what is not a shown box of the frame.
    void hideMessageBox(const MessageBoxHandle& box) override;

private:
    Ref<BaseAppContent> _container;
};

} // namespace mq::app
