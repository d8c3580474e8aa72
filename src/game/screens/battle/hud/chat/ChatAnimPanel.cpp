/*
 * Plays one speaker's chat messages in a single bubble. A log comes in through `update`, which
 * passes new messages to `show`; that clears the bubble, fills it with an armature or a line of
 * text, and asks the owner to place it. An emote ends when `advance` finds its animation complete,
 * a phrase when its delayed call fires, and both go through `hide`.
 */
#include "game/screens/battle/hud/chat/ChatAnimPanel.h"

#include "app/AppSYS.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/ControlLibrary.h"
#include "game/logicServer/log/ClientLogger.h"
#include "game/screens/battle/hud/chat/ChatAnimItem.h"
#include "game/utils/EnterFramer.h"
#include "platform/core/Text.h"
#include "sapi/IBaseSAPI.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ChatAnimPanel::init()
{
    setTouchable(false);
    _bubble = addChild(create<ChatAnimItem>(_isOwn));
    _phrase = display::VivarLabelFactory::getWithoutFiltersLabel();
    _phrase->setColor(0x000000);
    addChild(_phrase->display());
    hide();
    // For the HUD's whole life, not a showing: the battle screen is made once, and a pulse or bubble that a battle's
    // end cuts off plays out while it is hidden, so that the next battle opens on a HUD at rest.
    EnterFramer::addEnterFrameUpdate({this, &ChatAnimPanel::advance});
}

int ChatAnimPanel::baseWidth() const
{
    return trunc32(_bubble->body()->width());
}

int ChatAnimPanel::baseHeight() const
{
    return trunc32(_bubble->body()->height());
}

void ChatAnimPanel::update(const battle::ClientLogger& log)
{
    const std::string& speaker = _isOwn ? GameSYS::playerId : GameSYS::opponentId;
    for (const battle::SmileCommand& message : log.smiles) {
        // The same message can stand in several logs, so its id must be above the last one taken.
        // From -1, id 0 passes.
        if (message.pid == speaker && message.id > _lastId) {
            _lastId = message.id;
            show(message);
        }
    }
}

void ChatAnimPanel::reset()
{
    // `_lastShown` is kept, so the cooldown runs on from one battle into the next.
    _lastId = -1;
    hide();
}

void ChatAnimPanel::show(const battle::SmileCommand& message)
{
    const std::optional<int> emote = message.emoji();
    const std::optional<std::string> phrase = message.phrase();
    const std::int64_t now = AppSYS::sapi->currentTimeInSec();
    // A message dropped here does not come back, as `update` has already taken its id. With a
    // cooldown of 5, a bubble shown at second 100 bars those up to 105.
    if ((!emote && !phrase) || static_cast<double>(now - _lastShown) <= ControlLibrary::instance()->smilesCooldown)
        return;
    _lastShown = now;
    hide();
    if (emote)
        showEmote(*emote);
    else
        showPhrase(*phrase);
    _bubble->setVisible(true);
    _place();
}

void ChatAnimPanel::showEmote(int number)
{
    _bubble->setSize(150);
    _emote = GameSYS::assets->getEAL("smiles")->createArmature("smile" + std::to_string(number));
    const Ref<gpu::Sprite> figure = addChild(_emote->display());
    figure->alignPivot(0, 0);
    LayoutUtil::moveToSameCenter(figure, _bubble->body(), -15, -15);
    _emote->animation().gotoAndPlay("ani1", {.playTimes = 1});
}

void ChatAnimPanel::showPhrase(const std::string& text)
{
    constexpr int MAX_CHARACTERS = 40;
    constexpr double PHRASE_SECONDS = 1;
    const std::string oneLine = replaceAll(replaceAll(text, "\n", " "), "\r", " ");
    // The limit is for the body with its padding: of a `_maxWidth` of 300, the text gets 260.
    HudLabels::setTextCutToWidth(*_phrase, oneLine, _maxWidth - 2 * ChatAnimItem::PADDING, MAX_CHARACTERS);
    _bubble->setSize(_phrase->width());
    LayoutUtil::moveToSameCenter(_phrase, _bubble->body());
    _phrase->setVisible(true);
    _phraseEnd = tween::delayedCall(PHRASE_SECONDS, {this, &ChatAnimPanel::hide});
}

void ChatAnimPanel::hide()
{
    // Otherwise the timer of a phrase that was replaced early would take down its successor.
    _phraseEnd.kill();
    _phrase->setVisible(false);
    _bubble->setVisible(false);
    // `_emote` is empty from here on, so `advance` leaves the disposed armature alone.
    if (const Ref<skeletal::Armature> emote = std::exchange(_emote, nullptr)) {
        removeChild(emote->display());
        emote->dispose();
    }
}

void ChatAnimPanel::advance(const EnterFrameEvent& frame)
{
    if (!_emote)
        return;
    _emote->advanceTime(frame.seconds());
    if (_emote->animation().isComplete())
        hide();
}

} // namespace mq::game
