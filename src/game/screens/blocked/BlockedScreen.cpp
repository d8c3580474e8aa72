/*
 * Fills the screen for a locked tab: loadScreen() picks the text key for the tab's kind, and
 * loadText() sets that text and the opening level and lays everything out around the picture
 * again.
 */
#include "game/screens/blocked/BlockedScreen.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/gfx/GFXAssets.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void BlockedScreenUI::init()
{
    constexpr int FONT_SIZE = 52;
    addBackButton();
    _picture = addChild(GameSYS::assets->tutorialLib->createImage("imgs/char_02.png"));

    _text = display::VivarLabelFactory::getWithoutFiltersLabel();
    _text->setColor(0x000000);
    _text->setFontSize(FONT_SIZE);
    // The fixed width gives the centre alignment a box to work in and keeps the label's centre,
    // which _level follows, the same for any text.
    _text->setAutoWidth(false);
    _text->setWidth(600);
    _text->setHAlign(display::Align::CENTER);
    addChild(_text->display());

    _level = display::VivarLabelFactory::getDefaultLabel();
    _level->setColor(0x73F43B);
    _level->setFontSize(FONT_SIZE);
    addChild(_level->display());
}

void BlockedScreenUI::loadText(const std::string& text, int level)
{
    hideCurrencyPanel();
    hideSettingsButton();
    _text->setText(text);
    _level->setText(AppSYS::locale->text("blocked.level", {{"value", level}}));
    // Has to follow both texts, because the level label hangs below the text and is centred by its
    // own width.
    updateLayout();
}

void BlockedScreenUI::updateLayout()
{
    constexpr int MARGIN = 20;
    BaseScreenUI::updateLayout();
    LayoutUtil::moveToCenter(_picture, LayoutUtil::halfOf(baseWidth()), LayoutUtil::halfOf(baseHeight()));
    LayoutUtil::moveToSameTop(_text, _picture, MARGIN);
    LayoutUtil::moveToSameRight(_text, _picture, -MARGIN);
    LayoutUtil::moveToSameCenterX(_level, _text);
    LayoutUtil::moveBelow(_level, _text);
}

void BlockedScreen::loadScreen(ScreenKind lockedScreen, int level)
{
    static constexpr std::pair<ScreenKind, const char*> TEXTS[] = {
        {ScreenKind::Market, "blocked.market"}, {ScreenKind::PVE, "blocked.PVE"}, {ScreenKind::Clan, "blocked.clan"}};
    // The kinds differ, so at most one entry matches: Clan with level 5 shows the text of
    // "blocked.clan" and passes 5 on.
    for (const auto& [kind, key] : TEXTS) {
        if (kind == lockedScreen)
            ui()->loadText(AppSYS::locale->text(key), level);
    }
}

} // namespace mq::game
