#pragma once

#include "game/uiComponents/button/IButtonContent.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// A button content of one display object, with an optional badge that hangs over its bottom right corner.
class IconButtonContent : public gpu::Sprite, public IButtonContent {
public:
    explicit IconButtonContent(Ref<gpu::DisplayObject> icon, Ref<gpu::DisplayObject> badge = nullptr);

    const Ref<gpu::DisplayObject>& getIcon() const { return _icon; }
    /// The new icon lies above the badge.
    void reloadIcon(Ref<gpu::DisplayObject> icon);
    /// The badge is placed now, and not again when it or the icon changes size.
    void reloadTopContetn(Ref<gpu::DisplayObject> badge);

    /// The icon's size, which cannot be set. The badge does not count.
    int baseWidth() const override;
    int baseHeight() const override;
    void setBaseWidth(int) override {}
    void setBaseHeight(int) override {}

    Ref<gpu::DisplayObject> displayObject() override { return this; }
    void setOnSizeChange(const Handler<>& callback) override { _onSizeChange = callback; }

protected:
    void init() override;

private:
    Ref<gpu::DisplayObject> _icon;
    Ref<gpu::DisplayObject> _badge;
    Handler<> _onSizeChange;
};

} // namespace mq::game
