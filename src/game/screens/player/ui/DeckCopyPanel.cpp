/*
 * Builds a bubble of slot buttons and keeps the deck to be copied. load() merely replaces that
 * deck; a tap on a slot sends whatever deck is held at that moment to the controller, whose
 * success event brings up a message.
 */
#include "game/screens/player/ui/DeckCopyPanel.h"

#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int BUTTON_GAP = 4;
constexpr Point BG_MARGIN{40, 50};
constexpr int BUTTONS_LOWER = 4;
constexpr int ARROW_OVERLAP = 4;

} // namespace

void DeckCopyPanel::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.hint_bg_01()));
    DesignHelper::centerGrid(_bg);
    _arrow = addChild(create<gpu::Image>(GameSYS::textures->imgs.hint_bg_01_arrow()));
    LayoutGroup buttons;
    for (int slot = 0; slot < SLOTS; ++slot) {
        // The handler captures slot by value, so each button keeps its own number, 0 to 2, after
        // the loop.
        const auto button =
            addChild(CustomButton::withIcon(DesignHelper::NUMBERS_INGS[slot], {this, [this, slot] { copyInto(slot); }},
                                            ButtonSkin::SMALL_BLUE_ROUND_BUTTON));
        if (!_slots.empty())
            LayoutUtil::moveRightOf(button, _slots.back(), BUTTON_GAP);
        _slots.push_back(button);
        buttons.addElement(button);
    }
    // Sized from the finished row, so it must follow the loop; the bubble is 40 wider and 50
    // higher than the buttons.
    LayoutUtil::setSize(_bg, buttons.baseWidth() + BG_MARGIN.x, buttons.baseHeight() + BG_MARGIN.y);
    LayoutUtil::moveToSameCenter(buttons, _bg, 0, BUTTONS_LOWER);
    LayoutUtil::moveBelow(_arrow, _bg, -ARROW_OVERLAP);
}

void DeckCopyPanel::copyInto(int slot)
{
    PlayerController& controller = Player::instance()->controller;
    // Subscribed before the request, so that a success sent during copyDeck() is not missed.
    _copying.once(controller.onDeckCopySuccess, {this, &DeckCopyPanel::onCopied});
    controller.copyDeck(_currentCards, slot);
}

void DeckCopyPanel::onCopied()
{
    GameSYS::popUpMessageManager->showMessage(DesignHelper::textOf("screens.PlayerProfile.deckCopySuccess"));
}

} // namespace mq::game
