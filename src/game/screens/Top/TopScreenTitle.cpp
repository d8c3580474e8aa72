#include "game/screens/Top/TopScreenTitle.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int BUTTONS_INSET = 30;
constexpr int HEADING_GAP = 40;

} // namespace

TopScreenTitle::TopScreenTitle(ScreenLabels labels) : TabsTitle(std::move(labels), WIDTH, BUTTONS_INSET) {}

void TopScreenTitle::init()
{
    const auto& imgs = GameSYS::textures->imgs;
    build({imgs.ico_btn_01d_friends(), imgs.ico_btn_01a_friends(), "screens.Top.players"},
          {imgs.ico_btn_01d_clans(), imgs.ico_btn_01a_clans(), "screens.Top.clans"});
    // The players tab is the chosen one from the start; its list is asked for once the screen has arrived.
    show(false);
}

void TopScreenTitle::placeHeading()
{
    LayoutUtil::moveRightOf(heading(), secondButton(), HEADING_GAP);
    LayoutUtil::moveToSameCenterY(heading(), plate());
}

} // namespace mq::game
