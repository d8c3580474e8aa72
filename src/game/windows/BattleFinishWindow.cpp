/*
 * Shows the outcome of a battle: the opponent's side above, the player's below, and around them
 * the result, the rating change, a chest and the OK button. init() creates the parts, and load()
 * fills them from the world state and the scores. The sides must be loaded before the rest is
 * placed, because the rows under them are positioned by clanRowBottom(). A frame handler then
 * advances both sides, and the OK button runs the caller's callback before the window closes.
 */
#include "game/windows/BattleFinishWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/DesignHelper.h"
#include "game/audio/Audio.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ChestLibrary.h"
#include "game/logicServer/WorldLogic.h"
#include "game/screens/battle/hud/chat/BattleChatPanel.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/EnterFramer.h"
#include "game/windows/BattleFinishSide.h"
#include "platform/core/Text.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;
using display::TextureCache;

namespace {

constexpr int WIDTH = 1150;
constexpr int HEIGHT = 2048;
constexpr int CENTER_X = WIDTH / 2;
constexpr int SIDES_OVERLAP = 120;
constexpr int OPPONENT_Y = -BattleFinishSide::TOP;
// With TOP at -330 and BOTTOM at 430, the opponent's origin lies at 330 and the player's at 330 +
// 430 - 120 + 330 = 970.
constexpr int PLAYER_Y = OPPONENT_Y + BattleFinishSide::BOTTOM - SIDES_OVERLAP - BattleFinishSide::TOP;
constexpr std::uint32_t PALE_YELLOW = 0xFFFF99;
// The chat opens over the opponent's crowns, above the place of the title after a loss: any lower, it would cover the
// OK button or the chest won. At its full size it would not fit there below the window's top edge with its faces.
constexpr int CHAT_BUTTON_TOP = 300;
constexpr int CHAT_TOP = 20;
constexpr double CHAT_SCALE = 0.85;

} // namespace

void BattleFinishWindow::init()
{
    GpuWindow::init();
    _baseWidth = WIDTH;
    _baseHeight = HEIGHT;
    _cache = TextureCache::create(1024, 1024, TextureCache::UNKNOWN_ELEMENT_SIZE, TextureCache::UNKNOWN_ELEMENT_SIZE, 2,
                                  true);
    // The window opens and closes at its size.
    _cache->sendWithoutReducedCopies();
    // The cache and this layer must exist before the first createLabel(), which hands them to each
    // label.
    _labelLayer = create<gpu::RenderLayer>("lable layer");
    _victorySound = create<Audio>(AudioConstants::VICTORY);

    _opponent = addChild(create<BattleFinishSide>(BattleFinishSide::OPPONENT, createLabel(52), createLabel(42)));
    _player = addChild(create<BattleFinishSide>(BattleFinishSide::PLAYER, createLabel(52), createLabel(42)));
    LayoutUtil::moveToPosition(_opponent, CENTER_X, OPPONENT_Y);
    LayoutUtil::moveToPosition(_player, CENTER_X, PLAYER_Y);

    _result = createLabel(72);
    addChild(_result->display());
    _vs = createLabel(72, PALE_YELLOW);
    _vs->setText(textOf("windows.battleFinish.vs"));
    addChild(_vs->display());

    createRewards();
    // Its place among the children sets where the labels are drawn: over the sides and the
    // rewards, but under the chat, which is added later.
    addChild(_labelLayer);
    createChat();
}

Ref<display::NativeTextArea> BattleFinishWindow::createLabel(int fontSize, std::uint32_t color) const
{
    const auto label = display::VivarLabelFactory::getDefaultLabel(_cache);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setRenderLayer(_labelLayer);
    return label;
}

void BattleFinishWindow::createRewards()
{
    _rateIcon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _rate = createLabel(32, PALE_YELLOW);
    addChild(_rate->display());

    _chestPicture = addChild(create<gpu::Image>());
    _chestName = createLabel(32);
    _chestName->setAutoWidth(false);
    _chestName->setWidth(230);
    addChild(_chestName->display());

    _okButton = addChild(TextFieldButton::withText(textOf("windows.battleFinish.okButton"),
                                                   {this, &BattleFinishWindow::onOkClick},
                                                   ButtonSkin::RECT_GREEN_BUTTON, 52, _cache, _labelLayer));
    _okButton->setBaseWidth(250);
    _okButton->setBaseHeight(120);
}

void BattleFinishWindow::createChat()
{
    const auto toggleChat = [this] { _chatPanel->setVisible(!_chatPanel->visible()); };
    const auto button = addChild(CustomButton::withIcon(GameSYS::textures->imgs.ico_btn_01a_chat(), {this, toggleChat},
                                                        ButtonSkin::ROUND_BUTTON));
    LayoutUtil::moveToLeftBound(button, CENTER_X - 540);
    LayoutUtil::moveToTopBound(button, CHAT_BUTTON_TOP);

    _chatPanel = addChild(create<BattleChatPanel>());
    _chatPanel->setVisible(false);
    _chatPanel->setScale(CHAT_SCALE);
    // Placed by what it draws, since the emotes' faces rise above its origin: centred, which keeps it right of the
    // button, and its top near the window's.
    const Rectangle drawn = _chatPanel->getBounds(this);
    // The bounds already include the scale set above. A panel at y 0 that draws from -50 would go
    // to 0 + 20 + 50 = 70, which brings its drawn top to 20.
    _chatPanel->setPosition(_chatPanel->x() + CENTER_X - drawn.center().x, _chatPanel->y() + CHAT_TOP - drawn.y);
}

void BattleFinishWindow::load(const Ref<battle::WorldState>& state, const Ref<battle::WorldLogic>& logic, int chestId,
                              int rateDiff, BattleType battleType, const Handler<>& onClosedCallback)
{
    _onClosedCallback = onClosedCallback;
    const int score = logic->gameLogic.getScore(GameSYS::playerId);
    const int opponentScore = logic->gameLogic.getScore(GameSYS::opponentId);
    // Above 0 is a win, 0 a draw, below 0 a loss; the wings, the sound and the title go by this
    // sign.
    const int lead = score - opponentScore;
    const bool isAgainstPlayer = battleType == BattleType::MATCHMAKING || battleType == BattleType::FIENDLY;

    // Holds back the atlas's uploads while the labels get their texts, so that they can go out
    // together.
    _cache->pauseSyncWithGPU();
    _player->load(state->gameState->requirePlayer(GameSYS::playerId), score, lead > 0, true);
    // Both sides test for a strict lead, so a draw gives wings to neither.
    _opponent->load(state->gameState->requirePlayer(GameSYS::opponentId), opponentScore, lead < 0, isAgainstPlayer);
    showRating(rateDiff, lead > 0);
    showChest(chestId);
    showOutcome(lead);
    _cache->resumeSyncWithGPU();
    layOutRewards();
    _chatPanel->setVisible(false);

    GameSYS::musicAudio()->stop();
    // A draw gets the victory sound too.
    if (lead >= 0)
        _victorySound->play();
    EnterFramer::addEnterFrameUpdate(showing(), {this, &BattleFinishWindow::onFrame});
}

void BattleFinishWindow::showRating(int rateDiff, bool isWon)
{
    _rateIcon->setVisible(rateDiff != 0);
    // A change of 30 after a win reads "+30"; -12 after a loss reads "-12", its sign coming from
    // the number itself. At 0 the icon is hidden and the text is empty.
    _rate->setText(rateDiff == 0 ? "" : (isWon ? "+" : "") + std::to_string(rateDiff));
}

void BattleFinishWindow::showChest(int chestId)
{
    const Ref<ChestLibItem> chest = chestId > 0 ? ChestLibrary::instance()->getItem(chestId) : nullptr;
    _chestPicture->setVisible(static_cast<bool>(chest));
    _chestName->display()->setVisible(static_cast<bool>(chest));
    // Without a chest the hidden parts keep whatever they held, and layOutRewards() still counts
    // them in when it places the OK button.
    if (!chest)
        return;
    _chestName->setText(AppSYS::locale->getSourceText("chests." + chest->chestAsset).value_or("") + " " +
                        textOf("chests.chestTF"));
    _chestPicture->setTexture(GameSYS::assets->misc->createTexture("chests/" + chest->chestAsset));
    _chestPicture->readjustSize();
}

void BattleFinishWindow::showOutcome(int lead)
{
    _vs->display()->setVisible(lead != 0);
    // Placed even when a draw hides it, since the result is centred on it then.
    LayoutUtil::moveToCenterX(_vs, CENTER_X);
    LayoutUtil::moveToTopBound(_vs, OPPONENT_Y + _opponent->clanRowBottom() + 50);

    _result->setText(utf8::toUpper(textOf(lead != 0 ? "windows.battleFinish.winner" : "windows.battleFinish.draw")));
    LayoutUtil::moveToSameCenter(_result, _vs);
    // The same word serves a win and a loss, and its place tells who won. After a win its bottom
    // goes to 970 + 100 - 20 = 1050, just above the player's plate; after a loss to 330 + 100 - 20
    // = 410, above the opponent's. Only y changes here, so the centred x stays.
    if (lead != 0)
        LayoutUtil::moveToBottomBound(_result, (lead > 0 ? PLAYER_Y : OPPONENT_Y) + BattleFinishSide::PLATE_TOP - 20);
}

void BattleFinishWindow::layOutRewards()
{
    // Works from top to bottom, each part placed by the one above it, so it must follow
    // showRating() and showChest(), which change the sizes.
    LayoutUtil::moveRightOf(_rate, _rateIcon, 10);
    LayoutUtil::moveToSameBottom(_rate, _rateIcon);
    const LayoutGroup rating(_rateIcon, _rate);
    LayoutUtil::moveToTopBound(rating, PLAYER_Y + _player->clanRowBottom() + 10);
    LayoutUtil::moveBelow(_chestPicture, rating, 20);
    LayoutUtil::moveBelow(_chestName, _chestPicture, 10);
    LayoutUtil::moveBelow(_okButton, _chestName, 30);
    // The rating's icon and number move as one group, which keeps the gap of 10 between them while
    // each row is centred on x 575.
    LayoutGroup(rating, _chestPicture, _chestName, _okButton).arrangeToSameCenterX(Rectangle{0, 0, WIDTH, HEIGHT});
}

void BattleFinishWindow::onFrame(const EnterFrameEvent& event)
{
    _player->advanceTime(event.seconds());
    _opponent->advanceTime(event.seconds());
}

void BattleFinishWindow::onOkClick()
{
    // Emptied before it runs, so the window keeps no handler of a finished battle.
    std::exchange(_onClosedCallback, {})();
    close();
}

} // namespace mq::game
