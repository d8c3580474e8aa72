/*
 * Switches the clan tab between the form and two pickers, for the badge and the region. _current
 * names what is on show, and resizing, back handling and clearing all branch on it. Opening a
 * picker hides the form and subscribes to the choice in _picking; a choice or a step back goes
 * through backToForm, which undoes both.
 */
#include "game/screens/clan/ui/create/ClanContent.h"

#include "game/GUI/DesignHelper.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/ClanScreenUI.h"
#include "game/screens/clan/ui/ClanScreenTitle.h"
#include "game/screens/clan/ui/create/ClanCreateContent.h"
#include "game/screens/clan/ui/create/ClanFormPanels.h"
#include "game/screens/clan/ui/create/SelectBageContent.h"
#include "game/screens/clan/ui/create/SelectRegionContent.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

ClanContent::ClanContent(ClanScreenUI& screen, Ref<display::TextureCache> cache)
    : ShowingPanel(screen, std::move(cache)), _labelLayer(create<gpu::RenderLayer>("clan form layer"))
{
}

void ClanContent::load()
{
    if (!_form)
        _form = create<ClanCreateContent>(ScreenLabels{_labelLayer, _cache});
    addChild(_form);
    _form->load();
    _form->setVisible(true);
    _current = _form;
    // Added after the form, so the labels drawn in this layer lie above its plates.
    addChild(_labelLayer);
    showing().on(_form->onChangeBageCLick, {this, &ClanContent::openBadges});
    showing().on(_form->onChangeRegionCLick, {this, &ClanContent::openRegions});
    showing().on(_form->onClanCreatedSuccessful, {this, &ClanContent::onClanCreated});
    LayoutUtil::moveToCenterX(_form, ClanScreenTitle::BG_WIDTH / 2.0);
}

void ClanContent::clearPanel()
{
    if (_current && _current != _form) {
        // A tab switch while a picker is open: the next content expects the menu and no back button.
        showMainButtonsPanel();
        _screen.setVisibleBackBtn(false);
    }
    _form->clear();
    removeChildren();
    dropPickers();
    // With nothing current, tryBack lets the screen go back and setHitAreaSize does nothing until
    // the next load.
    _current = nullptr;
}

void ClanContent::setHitAreaSize()
{
    if (!_current || _current == _form)
        return;
    const int width = _screen.screenWidth();
    const int height = _screen.screenHeight() - _screen.titleY();
    if (const auto badges = _current.as<SelectBageContent>())
        badges->resize(width, height);
    else if (const auto regions = _current.as<SelectRegionContent>())
        regions->resize(width, height);
    // Centres the picker on the title's width; on a wider screen x turns negative: with a title
    // 1000 wide and a screen of 1200, x is -100.
    _current->setX((ClanScreenTitle::BG_WIDTH - width) / 2.0);
    LayoutUtil::moveToCenterX(_form, ClanScreenTitle::BG_WIDTH / 2.0);
}

bool ClanContent::tryBack()
{
    if (!_current || _current == _form)
        return true;
    backToForm();
    return false;
}

void ClanContent::openBadges()
{
    // Kept between openings and dropped by clearPanel, so one showing of the tab asks for it once
    // at most.
    if (!_badges)
        _badges = MainModeManager::instance()->selectBageContent();
    _picking.on(_badges->onBageClick, {this, &ClanContent::onBadgeChosen});
    _badges->activate(_picking);
    openPicker(_badges, "screens.Clans.buttons.selectBage");
    // Adding the layer again moves it in front of the picker just added.
    addChild(_labelLayer);
    _screen.update();
}

void ClanContent::onBadgeChosen(int id)
{
    _form->descriptionPanel()->setClanImage(id);
    backToForm();
}

void ClanContent::openRegions()
{
    // firstShow runs once for each new list, not on each opening.
    if (!_regions) {
        _regions = MainModeManager::instance()->createSelectRegionContent();
        _regions->firstShow();
    }
    _picking.on(_regions->onRegionSelect, {this, &ClanContent::onRegionChosen});
    _regions->activate(_picking);
    openPicker(_regions, "screens.Clans.selectRegion");
    _screen.update();
}

void ClanContent::onRegionChosen(int index)
{
    backToForm();
    // The list counts rows from 0 and regions count from 1, so row 0 becomes region 1.
    _form->propertiesPanel()->setLocation(index + 1);
}

void ClanContent::openPicker(const Ref<gpu::DisplayObject>& picker, const char* titleKey)
{
    _form->setVisible(false);
    addChild(picker);
    picker->setVisible(true);
    _current = picker;
    _screen.setVisibleBackBtn(true);
    hideMainButtonsPanel();
    _screen.title()->setTitleText(DesignHelper::textOf(titleKey));
}

void ClanContent::backToForm()
{
    // Ends the picker's subscriptions first; the next opening adds them anew, and leaving them
    // would answer one choice twice.
    _picking.close();
    if (_badges)
        _badges->removeFromParent();
    if (_regions)
        _regions->removeFromParent();
    _form->setVisible(true);
    _current = _form;
    _screen.setVisibleBackBtn(false);
    showMainButtonsPanel();
    _screen.title()->setClanText();
    LayoutUtil::moveToCenterX(_form, ClanScreenTitle::BG_WIDTH / 2.0);
    _screen.update();
}

void ClanContent::dropPickers()
{
    _picking.close();
    _badges = nullptr;
    _regions = nullptr;
}

void ClanContent::onClanCreated()
{
    _screen.title()->clanCreated();
}

} // namespace mq::game
