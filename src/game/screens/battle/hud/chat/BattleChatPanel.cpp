/*
 * Builds the quick chat once: the emote buttons go in a row, and the phrase buttons in a grid that
 * is placed by the row's measured size. Each button gets `_close`.
 */
#include "game/screens/battle/hud/chat/BattleChatPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/logicServer/commands/Commands.h"
#include "game/screens/battle/hud/chat/BattleChatItem.h"
#include "util/layout/LayoutGroup.h"

namespace mq::game {

void BattleChatPanel::init()
{
    constexpr int PHRASE_COUNT = 6;

    LayoutGroup emotes;
    for (int number = 1; number <= battle::SmileCommand::EMOJI_COUNT; ++number)
        emotes.addElement(addChild(create<ChatEmojiItem>(number, _close)));
    emotes.arrangeInHorizontalLineWithSpacing(10);

    LayoutGroup phrases;
    for (int number = 1; number <= PHRASE_COUNT; ++number) {
        const std::string text = AppSYS::locale->text("battle.phrase" + std::to_string(number));
        phrases.addElement(addChild(create<ChatTextItem>(text, _close)));
    }
    // The emotes must be arranged by now. The six phrases fill the 3 by 2 cells exactly.
    phrases.spreadGrid({0, emotes.baseHeight() - 50.0, emotes.baseWidth() + 20.0, 190}, 3, 2);
}

} // namespace mq::game
