#pragma once

#include "game/screens/Top/TopPanel.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"

namespace mq::game {

class TBScrollerGpu;

/// A scrolling list of the leaderboard, whose rows fade out at its top and bottom.
class TopContent : public gpu::Sprite, public ITBScrollerReceiver {
public:
    /// The rows' top in the holder from which they fade in.
    explicit TopContent(double topBound = -80) : _topBound(topBound) {}

    /// Shows the first hundred records.
    virtual void loadData(TopRowKind kind, const DataProxy::List& records);
    /// Stops the scrolling; activate() resumes it.
    void clear();
    void activate();
    void onScrollerMove() override { updateAlpha(); }

    const Ref<TopPanel>& panel() const { return _panel; }

protected:
    void init() override;
    void updateAlpha();

    Ref<gpu::Sprite> _holder;
    Ref<TopPanel> _panel;
    Ref<TBScrollerGpu> _scroller;

private:
    Ref<display::TextureCache> _cache;
    double _topBound;
};

/// The players, under the season's header.
class PlayersTopContent final : public TopContent {
public:
    PlayersTopContent();

    void loadData(TopRowKind kind, const DataProxy::List& records) override;

private:
    void init() override;
};

/// The opacity of a row whose top lies at `y` in a list whose fade begins at `topBound`.
double topRowAlpha(double y, double topBound);

} // namespace mq::game
