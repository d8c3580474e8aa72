/*
 * Implements the clickable entries of the battle chat, one kind with a picture and one with a
 * text. Each builds its look in init() on the shared background, and supplies message(), which the
 * common click handler sends as battle input.
 */
#include "game/screens/battle/hud/chat/BattleChatItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/IBattleInput.h"
#include "game/screens/battle/BattleScreen.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

Ref<gpu::Image> BattleChatItem::addBackground(int width)
{
    constexpr int HEIGHT = 80;
    const auto background = addChild(create<gpu::Image>(GameSYS::textures->bg.window_bg_02()));
    // The grid keeps the corners undistorted when the picture is stretched to the item's size.
    background->setScale9Grid(DesignHelper::scaleRect({34, 34, 50, 50}));
    LayoutUtil::setSize(background, width, HEIGHT);
    // The listener sits on the whole item, so clicks on the preview or label count too.
    display::StarMouseUtil::addClickEventListener(this, {this, &BattleChatItem::onClick});
    return background;
}

// message() is the subclass's, so this handler serves both kinds. The command is queued before
// _close() runs.
void BattleChatItem::onClick()
{
    BattleScreen::instance()->getInput()->pushInput(battle::CheatCommand::wrap(message()));
    _close();
}

void ChatEmojiItem::init()
{
    const ImgsTextureFolder& imgs = GameSYS::textures->imgs;
    const std::array previews{imgs.battle_pic_01_prv(), imgs.battle_pic_03_prv(), imgs.battle_pic_04_prv(),
                              imgs.battle_pic_02_prv()};
    const auto background = addBackground(205);
    // Ids start at 1 and follow the array, not the picture numbers: id 2 shows battle_pic_03_prv.
    // An id outside 1 to 4 makes at() throw.
    const auto preview = addChild(create<gpu::Image>(previews.at(emojiID - 1)));
    LayoutUtil::moveToSameCenterX(preview, background);
    preview->setY(-70);
}

battle::SmileCommand ChatEmojiItem::message() const
{
    return battle::SmileCommand(emojiID, true);
}

void ChatTextItem::init()
{
    const auto background = addBackground(270);
    const auto label = display::VivarLabelFactory::getWithoutFiltersLabel();
    label->setColor(0x000000);
    label->setText(_text);
    // On the 270 wide background, a label wider than 266 gets the smaller font. This happens once,
    // before centring, so that the final size is what gets centred.
    if (label->width() + 4 > background->width())
        label->setFontSize(26);
    addChild(label->display());
    LayoutUtil::moveToSameCenter(label, background);
}

battle::SmileCommand ChatTextItem::message() const
{
    // The flag is false for a text and true for an emoji id.
    return battle::SmileCommand(_text, false);
}

} // namespace mq::game
