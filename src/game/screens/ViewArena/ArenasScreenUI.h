#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/ViewArena/ui/ViewArenaItem.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "util/layout/LayoutGroup.h"

namespace mq::display {
class HitArea;
}

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class Audio;

/// The column of every ordinary arena, arena 1 on top.
class ArenasPanel final : public gpu::Sprite {
public:
    explicit ArenasPanel(ScreenLabels labels, Ref<gpu::RenderLayer> cardsLayer)
        : _labels(std::move(labels)), _cardsLayer(std::move(cardsLayer))
    {
    }

    /// Index = arena id - 1.
    const std::vector<Ref<ViewArenaItem>>& arenas() const { return _arenas; }
    /// The item of the player's ordinary arena.
    Ref<ViewArenaItem> currentViewArenaItem() const;
    /// The item of that arena id, or none.
    Ref<ViewArenaItem> itemOf(int arenaId) const;
    /// Where the scroller takes drags.
    const Ref<display::HitArea>& hitArea() const { return _hitArea; }
    void layOut(double width);

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::RenderLayer> _cardsLayer;
    std::vector<Ref<ViewArenaItem>> _arenas;
    Ref<display::HitArea> _hitArea;
    LayoutGroup _items;
};

/// The arena ladder. After a rated battle that changed the player's arena it opens on the old arena and then moves to
/// the new one, with a promotion or a demotion.
class ArenasScreenUI final : public BaseScreenUI, public ITBScrollerReceiver {
public:
    static constexpr Point SIZE = UI_SIZE;

    /// Ids of a pending move, for the next showing; 0 or -1 for none.
    void setAnimationArenas(int fromArenaId, int toArenaId);
    void load() override;
    void clear() override;
    void onAnimationFinished() override;
    void onScrollerMove() override;

    void setScroll();
    void clearScroll();

    // What the transitions move.
    const Ref<ArenasPanel>& arenasPanel() const { return _arenasPanel; }
    const Ref<TBScrollerGpu>& scroll() const { return _scroll; }
    /// Whether a promotion or a demotion is under way.
    bool isChangingArena() const { return static_cast<bool>(_change); }

private:
    void init() override;
    void updateLayout() override;

    void showAsReached(ViewArenaItem& item);
    void showAsLocked(ViewArenaItem& item);
    void darken(ViewArenaItem& item);
    void scrollTo(const ViewArenaItem& item);
    void startDemotion(ViewArenaItem& from, ViewArenaItem& to, double target);
    void onChangeAnimationComplete();
    void bumpCards(ViewArenaItem& item, double distance);

    Ref<gpu::RenderLayer> _cardsLayer;
    Ref<gpu::RenderLayer> _filterLayer;
    Ref<gpu::Image> _shade;
    /// Clips the column above the back button.
    Ref<gpu::Sprite> _viewport;
    Ref<ArenasPanel> _arenasPanel;
    Ref<TBScrollerGpu> _scroll;
    Ref<Audio> _changeArenaSound;
    Ref<tween::Timeline> _change;

    int _animateFrom = 0;
    int _animateTo = 0;
};

} // namespace mq::game
