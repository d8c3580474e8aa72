#pragma once

#include "platform/vector/DisplayObjectContainer.h"
#include "platform/vector/Graphics.h"

namespace mq::vec {

/// A container with a drawing of its own behind its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return _graphics; }

    /// Shows the hand cursor over the sprite.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool isButton) { _buttonMode = isButton; }
    /// Takes the mouse in place of the sprite's own content, even while it is invisible.
    const Ref<Sprite>& hitArea() const { return _hitArea; }
    void setHitArea(Ref<Sprite> area) { _hitArea = std::move(area); }

protected:
    Rectangle ownBounds() const override { return _graphics.bounds(); }
    bool ownContentCovers(Point point) const override { return _graphics.covers(point); }
    void paintOwnContent(Canvas& canvas) const override { _graphics.paint(canvas); }

private:
    Graphics _graphics{*this};
    bool _buttonMode = false;
    Ref<Sprite> _hitArea;
};

} // namespace mq::vec
