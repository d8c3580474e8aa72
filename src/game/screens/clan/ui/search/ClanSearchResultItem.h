#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/Pool.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

class ClanData;

/// One clan found: its place, badge, name, members and trophies. Rows are pooled and reused across searches.
class ClanSearchResultItem final : public gpu::Sprite, public ILayoutMeasurable, public IPoolable {
public:
    static constexpr int ITEM_WIDTH = 1044;
    static constexpr int ITEM_HEIGHT = 112;

    /// Empty until the first row is made.
    static Pool<ClanSearchResultItem>& pool();

    /// The layers are taken at the first fill only.
    void load(Ref<ClanData> clan, int place, const Ref<gpu::RenderLayer>& labelLayer,
              const Ref<gpu::RenderLayer>& numbersLayer, const Ref<display::TextureCache>& cache);

    const Ref<ClanData>& clanData() const { return _clan; }
    int baseWidth() const override { return ITEM_WIDTH; }
    int baseHeight() const override { return ITEM_HEIGHT; }

    void toPool() override;
    void activate() override {}
    void clear() override;
    void destroy() override { removeFromParent(true); }

private:
    void build(const ScreenLabels& labels, const Ref<gpu::RenderLayer>& numbersLayer);

    Ref<ClanData> _clan;
    bool _isBuilt = false;
    Ref<display::BitmapTextArea> _place;
    Ref<gpu::Image> _placeBg;
    Ref<gpu::Image> _badge;
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _members;
    Ref<gpu::Image> _cup;
    Ref<display::BitmapTextArea> _rate;
};

} // namespace mq::game
