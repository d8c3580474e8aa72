/*
 * Covers the interface with two tap areas and a cancel button while a battle offer is open. The
 * scroll area lies over the screen area and the button over both, because children added later are
 * on top. The places are computed once in layOutOver(), so it has to run again when the screen or
 * the header changes.
 */
#include "game/screens/clan/chat/FriendlyBattleWait.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/screens/clan/chat/ChatButtonFaces.h"
#include "game/screens/clan/chat/ChatTitle.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int SCROLL_AREA_HEIGHT = 1750;

} // namespace

FriendlyBattleWait::FriendlyBattleWait(const Ref<display::TextureCache>& cache,
                                       const CustomButton::ClickHandler& onCancel)
    : _screenArea(addChild(create<display::HitArea>(0, 0))),
      _scrollArea(addChild(create<display::HitArea>(0, SCROLL_AREA_HEIGHT)))
{
    const auto face = create<BattleBtnContent>(ScreenLabels{.cache = cache});
    face->showCancel();
    _cancelButton = addChild(CustomButton::withIcon(face, onCancel, ButtonSkin::RECT_RED_BUTTON));
    _cancelButton->setBaseWidth(BTN_WIDTH);
    _cancelButton->setBaseHeight(BTN_HEIGTH);
}

void FriendlyBattleWait::init()
{
    for (const auto& area : {_screenArea, _scrollArea})
        display::StarMouseUtil::addClickEventListener(area, {this, &FriendlyBattleWait::explain});
}

void FriendlyBattleWait::layOutOver(const gpu::DisplayObject& screen, Point size, const ChatTitle& header)
{
    // Taking over the screen's matrix makes local units equal the screen's, so sizes and points in
    // screen coordinates can be used below as they are.
    setTransformationMatrix(screen.getTransformationMatrix(parent()));
    LayoutUtil::setSize(_screenArea, size.x, size.y);
    _scrollArea->setWidth(size.x);

    // Points of the header are brought into screen coordinates, so the scroll area starts at the
    // header's lower edge and the cancel button lands on the battle button.
    const Matrix fromHeader = header.getTransformationMatrix(&screen);
    _scrollArea->setY(fromHeader.transformPoint({0, ChatTitle::BG_HEIGTH}).y);
    _cancelButton->setPosition(fromHeader.transformPoint(header.battleBtn()->position()));
}

void FriendlyBattleWait::explain()
{
    GameSYS::popUpMessageManager->showMessage(
        AppSYS::locale->getSourceText("screens.Clans.battleBlockMessage").value_or(""));
}

} // namespace mq::game
