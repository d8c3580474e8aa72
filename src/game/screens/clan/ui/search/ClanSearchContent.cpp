/*
 * Joins the search form, the rows of found clans and the region list into one content of the clan
 * screen. A search answer comes from the panel's onSearchClick into showResults(), which makes the
 * result panel and the scroller on first use and refills the panel afterwards. Both the form's
 * height and the screen's size decide where the results start and how much of them shows, so
 * changes of either lead back to layOut() or setWindowHeight(). Opening the region list hides the
 * form and results, and load() shows them again.
 */
#include "game/screens/clan/ui/search/ClanSearchContent.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/ClanScreenUI.h"
#include "game/screens/clan/ui/ClanScreenTitle.h"
#include "game/screens/clan/ui/create/SelectRegionContent.h"
#include "game/screens/clan/ui/search/ClanSearchPanel.h"
#include "game/screens/clan/ui/search/ClanSearchResultItem.h"
#include "game/screens/clan/ui/search/ClanSearchResultPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int PANEL_GAP = 10;

} // namespace

ClanSearchContent::ClanSearchContent(ClanScreenUI& screen, Ref<display::TextureCache> cache)
    : ShowingPanel(screen, std::move(cache))
{
}

void ClanSearchContent::init()
{
    display::TextureCache::suspendAllCaches();
    _panelNumbers = create<gpu::RenderLayer>("search numbers layer");
    _panelLabels = create<gpu::RenderLayer>("search label layer");
    _panel = addChild(create<ClanSearchPanel>(ScreenLabels{_panelLabels, _cache}, _panelNumbers));
    addChild(_panelNumbers);
    addChild(_panelLabels);
    // Has no size and no mask until setHitAreaSize(), which is why layOut() tests for the mask.
    _resultArea = addChild(create<display::HitArea>(0, 0));
    _resultPlace = addChild(create<gpu::Sprite>());
    display::TextureCache::resumeAllCaches();
}

void ClanSearchContent::load()
{
    _panel->load();
    showing().on(_panel->onOptionsClick, {this, &ClanSearchContent::onOptionsClick});
    showing().on(_panel->onSearchClick, {this, &ClanSearchContent::showResults});
    showing().on(_panel->onSelectLocationClick, {this, &ClanSearchContent::openRegionList});
    // openRegionList() hides these three, so a later load() has to show them again.
    _panel->setVisible(true);
    _resultArea->setVisible(true);
    _resultPlace->setVisible(true);
    layOut();
    // Before the first answer there is no scroller; showResults() then makes and activates it
    // itself.
    if (_scroller)
        _scroller->activate(showing());
}

void ClanSearchContent::clearPanel()
{
    _panel->clear();
    if (_regionList) {
        // The list is shared through MainModeManager and used again, so it is only detached here.
        // The null reference also keeps setHitAreaSize() from sizing a list that is not open.
        _regionList->removeFromParent();
        _regionList = nullptr;
    }
}

void ClanSearchContent::setHitAreaSize()
{
    const int width = _screen.screenWidth();
    // The room left below the panel: a screen 2000 high with y() 0, titleY() 100 and a panel of
    // 300 leaves 1600. With no room left the area becomes 0 high and its former mask stays.
    const int height = _screen.screenHeight() - trunc32(y() + _screen.titleY() + _panel->panelHeight());
    LayoutUtil::setSize(_resultArea, width, std::max(height, 0));
    if (_screen.screenHeight() > 0 && height > 0)
        _resultArea->setMask(Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)});
    if (_regionList) {
        _regionList->resize(width, _screen.screenHeight() - _screen.titleY());
        LayoutUtil::moveToCenterX(_regionList, ClanScreenTitle::BG_WIDTH / 2.0);
    }
    layOut();
}

void ClanSearchContent::layOut()
{
    LayoutUtil::moveToCenterX(_panel, ClanScreenTitle::BG_WIDTH / 2.0);
    _panel->setY(0);
    const double areaTop = _panel->panelHeight() + PANEL_GAP;
    _resultArea->setPosition((ClanScreenTitle::BG_WIDTH - _resultArea->width()) / 2, areaTop);
    // The rows are centred by their own width, so the place and the area can differ in x. The mask
    // below is in the place's coordinates: with the place at x 50 and the area at x -10, it starts
    // at -60.
    _resultPlace->setPosition((ClanScreenTitle::BG_WIDTH - ClanSearchResultItem::ITEM_WIDTH) / 2.0, areaTop);
    // The result area clips what scrolls under the panel.
    if (_resultArea->mask())
        _resultPlace->setMask(
            Rectangle{-_resultPlace->x() + _resultArea->x(), 0, _resultArea->width(), _resultArea->height()});
    updateRowAlphas();
}

void ClanSearchContent::onOptionsClick()
{
    _screen.update();
    if (_scroller)
        setWindowHeight();
}

void ClanSearchContent::setWindowHeight()
{
    // Callers make sure the scroller exists. The two heights differ by 312, which equals the four
    // option rows of 78 that the panel adds above the results.
    _scroller->bound.height = _panel->showOptionsPanel() ? WINDOW_WITH_OPTIONS : WINDOW_WITHOUT_OPTIONS;
    _scroller->refresh();
}

void ClanSearchContent::showResults(const PlayerController::ClanList& clans)
{
    if (!_results) {
        _resultNumbers = create<gpu::RenderLayer>("result numbers layer");
        _resultLabels = create<gpu::RenderLayer>("result label layer");
        _results =
            _resultPlace->addChild(create<ClanSearchResultPanel>(ScreenLabels{_resultLabels, _cache}, _resultNumbers));
        _resultPlace->addChild(_resultNumbers);
        _resultPlace->addChild(_resultLabels);
    }
    // An empty answer arrives here too, so a search without a match also replaces the former
    // result.
    _results->load(clans);
    layOut();
    if (!_scroller) {
        // The height of 1 only lasts until setWindowHeight() below.
        _scroller = create<TBScrollerGpu>(_results, Rectangle{0, 0, ClanSearchResultItem::ITEM_WIDTH, 1}, _resultArea,
                                          _resultArea);
        _scroller->addReceiver(this);
        setWindowHeight();
        _scroller->activate(showing());
    }
    // A new result starts from its top, with its own scroll range.
    _results->setY(0);
    setWindowHeight();
    updateRowAlphas();
}

void ClanSearchContent::updateRowAlphas()
{
    const auto& back = _screen.backButton();
    if (!_results || !back)
        return;
    // Rows and button have different parents, so they are compared in global coordinates. A row is
    // opaque while its bottom is above the button's top, and gone once its top reaches the
    // button's middle. With the button's top at 1800, its middle at 1850 and a row 150 high, a row
    // top of 1750 gives (1750 - 1850) / (1650 - 1850) = 0.5.
    const double backTop = back->localToGlobal({0, 0}).y;
    const double backMiddle = back->localToGlobal({0, back->baseHeight() / 2.0}).y;
    for (const auto& row : _results->rows()) {
        const double top = row->localToGlobal({0, 0}).y;
        const double height = row->localToGlobal({0, static_cast<double>(row->baseHeight())}).y - top;
        const double share = (top - backMiddle) / ((backTop - height) - backMiddle);
        row->setAlpha(std::clamp(share, 0.0, 1.0));
    }
}

void ClanSearchContent::openRegionList()
{
    _panel->setVisible(false);
    _resultArea->setVisible(false);
    _resultPlace->setVisible(false);
    _regionList = MainModeManager::instance()->searchSelectRegionContent();
    _regionList->firstShow();
    _regionList->activate(showing());
    addChild(_regionList);
    showing().on(_regionList->onRegionSelect, {this, &ClanSearchContent::onRegionSelect});
    _screen.setVisibleBackBtn(true);
    hideMainButtonsPanel();
    _screen.title()->setTitleText(DesignHelper::textOf("screens.Clans.selectRegion"));
    _screen.update();
}

void ClanSearchContent::onRegionSelect(int index)
{
    // The index counts buttons of the search list, where 0 stands for any region.
    _panel->setRegion(index);
}

} // namespace mq::game
