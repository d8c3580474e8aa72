#pragma once

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "platform/gpu/Image.h"
#include "util/DataProxy.h"
#include "util/layout/ILayoutMeasurable.h"
#include "util/layout/LayoutObject.h"

namespace mq::game {

/// The render layers and the atlas that all rows of one list share.
struct TopRowLayers {
    Ref<gpu::RenderLayer> texts;
    Ref<gpu::RenderLayer> numbers;
    Ref<gpu::RenderLayer> badges;
    Ref<display::TextureCache> cache;
};

/// One player of the leaderboard: place, change of place, clan badge, level, name, clan and rating. A tap opens the
/// player's profile.
class TopListItem : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1044;
    static constexpr int HEIGHT = 115;

    explicit TopListItem(TopRowLayers layers) : _layers(std::move(layers)) {}

    /// `index` counts from 0, the best first.
    virtual void load(const DataProxy& record, int index);

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

protected:
    void init() override;
    /// The plate of the place, the arrow, the place and the badge.
    void loadCommon(const DataProxy& record, int index);
    /// Puts the name and the line under it right of `anchor`, at the largest size up to 32 that fits `width`.
    void placeTexts(const std::string& name, const std::string& info, const LayoutBox& anchor, double width);
    virtual void onTap();

    TopRowLayers _layers;
    Ref<gpu::Image> _plate;
    Ref<gpu::Image> _placeBlock;
    Ref<gpu::Image> _arrow;
    Ref<display::BitmapTextArea> _place;
    Ref<gpu::Image> _badge;
    Ref<gpu::Image> _levelIcon;
    Ref<display::BitmapTextArea> _level;
    Ref<display::NativeTextArea> _name;
    Ref<display::NativeTextArea> _info;
    Ref<gpu::Image> _cup;
    Ref<display::BitmapTextArea> _rate;
    int _index = -1;

private:
    std::string _pid;
};

/// One clan of the leaderboard, without a level. A tap opens the clan's information.
class ClansTopListItem final : public TopListItem {
public:
    using TopListItem::TopListItem;

    void load(const DataProxy& record, int index) override;

private:
    void init() override;
    void onTap() override;

    int _clanId = 0;
};

/// The plate of a place: gold, silver and bronze for the first three.
Ref<gpu::Texture> topPlaceTexture(int index);
/// The arrow of a change of place: down, up, or none.
Ref<gpu::Texture> topDeltaTexture(int delta);

} // namespace mq::game
