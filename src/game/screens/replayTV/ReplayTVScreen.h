#pragma once

#include "game/screens/BaseScreen.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/gpu/Image.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class ReplayTVScreenTitle;
class ReplayTVViewItem;
class TBScrollerGpu;

/// The replay TV: arena by arena, the top battles that the server publishes. While it shows, the background polling
/// of those battles rests, and it reads the store each time it fills its list.
class ReplayTVScreenUI final : public BaseScreenUI, public ITBScrollerReceiver {
public:
    /// Between two items' tops.
    static constexpr int ITEMS_PADDING = 620;

    void load() override;
    void clear() override;
    void onScrollerMove() override { checkVisibleItems(); }

    /// Fills the items with the arena's replays.
    void showCurrentContent(int arenaId);

    const Ref<ReplayTVScreenTitle>& title() const { return _title; }
    const std::vector<Ref<ReplayTVViewItem>>& shownItems() const { return _shownItems; }

private:
    void init() override;
    void updateLayout() override;
    void takeItemsOut();
    void checkVisibleItems();
    void checkVisibleShareButtons();
    void checkEnabledShareButtons();

    Ref<gpu::Image> _shade;
    Ref<ReplayTVScreenTitle> _title;
    Ref<gpu::Sprite> _contentArea;
    Ref<display::HitArea> _hitArea;
    Ref<gpu::Sprite> _holder;
    Ref<TBScrollerGpu> _scroller;
    std::vector<Ref<ReplayTVViewItem>> _pool;
    std::vector<Ref<ReplayTVViewItem>> _shownItems;
};

class ReplayTVScreen final : public ScreenOf<ScreenKind::ReplayTV, ReplayTVScreenUI> {};

} // namespace mq::game
