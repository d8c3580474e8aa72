/*
 * Declares the search page of the clan screen, which owns the form, the result rows and their
 * scroller, and borrows the region list while it is open. init() builds the form alone; the result
 * members stay empty until the first answer, so code that uses them has to test for null.
 */
#pragma once

#include "game/data/PlayerController.h"
#include "game/screens/clan/ui/BaseClanScreenContent.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "util/ShowingScope.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class ClanSearchPanel;
class ClanSearchResultPanel;
class SearchSelectRegionContent;
class TBScrollerGpu;

/// The clan search: the form on top and the clans found under it. Entries and results stay between visits.
class ClanSearchContent final : public ShowingPanel<BaseClanScreenContent>, public ITBScrollerReceiver {
public:
    // Heights of the scroll window, the smaller one for when the open options push the results
    // down.
    static constexpr int WINDOW_WITH_OPTIONS = 938;
    static constexpr int WINDOW_WITHOUT_OPTIONS = 1250;

    ClanSearchContent(ClanScreenUI& screen, Ref<display::TextureCache> cache);

    void load() override;
    void setHitAreaSize() override;
    void onScrollerMove() override { updateRowAlphas(); }

    const Ref<ClanSearchPanel>& searchPanel() const { return _panel; }
    /// None before the first result.
    const Ref<ClanSearchResultPanel>& resultPanel() const { return _results; }
    const Ref<TBScrollerGpu>& scroller() const { return _scroller; }

private:
    void clearPanel() override;

    void init() override;
    void layOut();
    void onOptionsClick();
    void showResults(const PlayerController::ClanList& clans);
    // Needs _scroller to exist.
    void setWindowHeight();
    void updateRowAlphas();
    void openRegionList();
    void onRegionSelect(int index);

    Ref<ClanSearchPanel> _panel;
    // Takes the scroller's input, and its mask tells layOut() that the rows need clipping.
    Ref<display::HitArea> _resultArea;
    Ref<gpu::Sprite> _resultPlace;
    Ref<gpu::RenderLayer> _resultLabels;
    Ref<gpu::RenderLayer> _resultNumbers;
    Ref<ClanSearchResultPanel> _results;
    Ref<TBScrollerGpu> _scroller;
    // Set only while the region list is open; clearPanel() resets it.
    Ref<SearchSelectRegionContent> _regionList;
    Ref<gpu::RenderLayer> _panelLabels;
    Ref<gpu::RenderLayer> _panelNumbers;
};

} // namespace mq::game
