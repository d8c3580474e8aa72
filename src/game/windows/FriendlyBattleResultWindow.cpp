/*
 * Shows the result of a recorded battle: both players' names and decks, the score and the number
 * of views. init() creates two equal sides that share three render layers, load() fills them from
 * the list of players, and layOut() then places the first side on the left and the second on the
 * right. Unlike dialogs that grow with their contents, this one has a fixed frame, so the lower
 * row is placed from its bottom edge.
 */
#include "game/windows/FriendlyBattleResultWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/cards/ReplayTVCardsPanel.h"
#include "game/data/ClanMessage.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "platform/gpu/RenderLayer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int WIDTH = 1023;
constexpr int HEIGHT = 680;
constexpr int MARGIN = 20;

} // namespace

void FriendlyBattleResultWindow::init()
{
    FramedWindow::init();
    setFrameSize(WIDTH, HEIGHT);
    // The title stays empty until load() knows the type of replay.
    addTitle({}, 30);
    _scorePlate = addChild(create<gpu::Image>(GameSYS::textures->dups.ico_count_01()));
    _score = display::VivarLabelFactory::default32BitmapLabel();
    addChild(_score->display());

    // The layers are created before the decks, which take them in their constructors, but are
    // added to the window after everything else, so that they draw on top.
    const auto pictures = create<gpu::RenderLayer>("card im layer");
    const auto frames = create<gpu::RenderLayer>("card con layer");
    const auto labels = create<gpu::RenderLayer>("lable layer");
    for (Side& side : _sides) {
        side.name = addPlainLabel({}, 32);
        side.deck = addChild(create<ReplayTVCardsPanel>(labels, pictures, frames, _cache));
    }
    _closeButton =
        addButton(textOf("buttons.close"), {this, &GpuWindow::close}, ButtonSkin::RECT_ORANGE_BUTTON, {287, 95});
    _views = addLabel({}, 32);
    // The order of this list is the drawing order: pictures lowest, then frames, then labels.
    for (const auto& layer : {pictures, frames, labels})
        addChild(layer);
}

void FriendlyBattleResultWindow::load(int views, const std::vector<ReplayPlayerInfo>& players, int replayType)
{
    display::TextureCache::suspendAllCaches();
    setTitle(textOf(replayType == ClanMessage::REPLAY_CLAN_TYPE ? "windows.battleResult.friendlyTitle"
                                                                : "windows.battleResult.title"));
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        // The list may hold fewer players than there are sides. Such a side gets an empty name and
        // an empty deck, which also replaces whatever an earlier load() left there.
        const bool isKnown = i < players.size();
        _sides[i].name->setText(isKnown ? nameOrDefault(players[i].name, players[i].uid) : "");
        // The last argument tells the deck whether it belongs to the first side.
        _sides[i].deck->load(isKnown ? players[i] : ReplayPlayerInfo{}, WIDTH + 4, i == 0);
    }
    _score->setText(scoreText(players));
    // The count appears in front as a number and is also passed to the locale text, which can
    // choose its wording by it.
    _views->setText(std::to_string(views) + " " + AppSYS::locale->text("screens.ReplayTV.views", {{"count", views}}));
    display::TextureCache::resumeAllCaches();
    // Comes after all texts are set, because the score is centred and the second name is aligned
    // by its right edge, and both depend on the text's width.
    layOut();
}

void FriendlyBattleResultWindow::layOut()
{
    LayoutUtil::moveBelow(_scorePlate, _titleBg, 5);
    LayoutUtil::moveToSameCenterX(_scorePlate, _bg);
    LayoutUtil::moveToSameCenter(_score, _scorePlate, 0, 2);
    for (const Side& side : _sides) {
        // The names hang from the title strip and the decks from the score plate, so the plate
        // must be placed before this loop.
        LayoutUtil::moveBelow(side.name, _titleBg, 10);
        LayoutUtil::moveBelow(side.deck, _scorePlate, 10);
    }
    _sides[0].name->setX(MARGIN);
    // The name's right edge lies at 1023 - 20 = 1003, mirroring the first name's margin. The deck
    // below it goes right up to the frame's edge.
    LayoutUtil::moveToSameRight(_sides[1].name, _bg, -MARGIN);
    LayoutUtil::moveToSameRight(_sides[1].deck, _bg);

    LayoutUtil::moveToSameRight(_closeButton, _bg, -MARGIN);
    LayoutUtil::moveToSameBottom(_closeButton, _bg, -MARGIN);
    _views->setX(MARGIN);
    // The views are centred on the button's height, so the button must already be at the bottom.
    LayoutUtil::moveToSameCenterY(_views, _closeButton);
}

} // namespace mq::game
