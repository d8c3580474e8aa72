#pragma once

#include "platform/vector/Sprite.h"

namespace mq {

/// A panel that the application frame lays over the game. It is shown only while it has a parent.
class DeveloperPanel : public vec::Sprite {
public:
    virtual void setLayout(int x, int y, int width, int height) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// The log viewer, as the application frame sees it.
class BaseLogPanel : public DeveloperPanel {
public:
    virtual void scrollToEnd() = 0;
    virtual void addButton(const std::string& caption, const Handler<>& handler) = 0;
};

} // namespace mq
