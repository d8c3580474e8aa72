/*
 * Fetches a clan, shows its card above its members, and turns the card's buttons into joining,
 * leaving, settings and mail. clanId has to be set before prepare(), which stores the answer in
 * _clan; load() then gives that same object to both panels. An answer without a real clan still
 * counts as ready: the screen opens with a message, and onAnimationFinished() leads back. Joining
 * and leaving return to the previous screen through callbacks guarded by the current showing.
 */
#include "game/screens/clanInfo/ClanInfoScreenUI.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "platform/gpu/RenderLayer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;
using display::TextureCache;

namespace {

constexpr int TOP = 150;
constexpr double MISSING_CLAN_SECONDS = 1.5;

std::string sourceText(std::string_view key)
{
    // A missing text shows its key: without an entry for "yes" the button reads "yes".
    return AppSYS::locale->getSourceText(key).value_or(std::string(key));
}

} // namespace

void ClanInfoScreenUI::init()
{
    useLabels(GameSYS::thirdScreensCachPack(), "label layer");
    _membersPanel = addChild(create<ClanInfoMembersPanel>(_cache));
    _infoPanel = addChild(create<ClanInfoPanel>(ChatParts{{_labelLayer, _cache}, nullptr}));
    _infoPanel->onJoinLeaveClick.addHandler({this, &ClanInfoScreenUI::onJoinLeave});
    _infoPanel->onSettingsClick.addHandler({this, &ClanInfoScreenUI::openSettings});
    _infoPanel->onMailClick.addHandler({this, &ClanInfoScreenUI::writeMail});
    // Added after both panels, so that the texts drawn through this layer lie above their
    // pictures.
    addChild(_labelLayer);
    addBackButton();
}

void ClanInfoScreenUI::prepare(const Handler<>& onReady, const Handler<>& onFailed)
{
    // onReady runs for a missing clan too, since the request itself succeeded; onFailed is for a
    // request that got no answer. In that case _clan is not touched and still holds what the last
    // visit stored.
    const auto onClan = [this, onReady](const Ref<ClanData>& clan) {
        _clan = clan;
        if (!exists())
            GameSYS::popUpMessageManager->showMessage(textOf("screens.Clans.doesNotExistClanMessage"),
                                                      MISSING_CLAN_SECONDS);
        onReady();
    };
    Player::instance()->controller.getClanData(clanId, {this, onClan}, onFailed);
}

void ClanInfoScreenUI::load()
{
    TextureCache::suspendAllCaches();
    _infoPanel->load(_clan);
    _membersPanel->load(_clan);
    // Subscribed at each load through showing(), unlike the button handlers, which init() adds
    // once.
    showing().on(Player::instance()->clan.onSettingsChanged, {this, &ClanInfoScreenUI::onSettingsChanged});
    TextureCache::resumeAllCaches();
    // Comes after the panels are filled, because the list's top is taken from the card's height.
    updateLayout();
    hideMainButtonsPanel();
}

void ClanInfoScreenUI::clear()
{
    _membersPanel->clear();
}

void ClanInfoScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    // Without a height yet, the list's hit area below would come out negative.
    if (baseHeight() == 0)
        return;
    const int infoLeft = (baseWidth() - _infoPanel->baseWidth()) / 2;
    LayoutUtil::moveToPosition(_infoPanel, infoLeft, TOP);
    // A card 500 high puts the list at 150 + 500 + 10 = 660; on a screen 1920 high that leaves
    // 1260 for the hit area.
    const double listTop = TOP + _infoPanel->baseHeight() + 10;
    _membersPanel->setPosition(0, listTop);
    _membersPanel->setHitAreaSize(baseWidth(), baseHeight() - listTop);
    _membersPanel->updateCurrentContentAlphas();
}

bool ClanInfoScreenUI::exists() const
{
    // Both a null clan and one with an id of 0 or less count as missing.
    return _clan && _clan->id > 0;
}

void ClanInfoScreenUI::onAnimationFinished()
{
    // A visit without a clan ends by itself here, once the animation is over.
    if (!exists())
        MainModeManager::instance()->goToPrevScreen();
}

bool ClanInfoScreenUI::tryBack()
{
    // Brings back the buttons that load() hid.
    showMainButtonsPanel();
    return true;
}

void ClanInfoScreenUI::onJoinLeave()
{
    // leave() relies on this check, as it uses the player's own clan without testing it again.
    if (Player::instance()->clan.hasClan())
        leave();
    else
        join();
}

void ClanInfoScreenUI::leave()
{
    const PlayerClanData& own = Player::instance()->clan;
    const Ref<ClanMember> self = own.clan->pidToMember(Player::instance()->pid());
    // A founder with other members left has to name a successor first. A founder who is alone,
    // with a count of 1, leaves directly like everyone else.
    if (self && self->rank == ClanMember::RANK_FOUNDER && _clan->membersCount > 1) {
        const auto onAnswer = [this](bool confirmed) {
            // Confirming just opens the choice of a leader; this path sends no request to leave.
            if (confirmed)
                MainModeManager::instance()->goToChooseClanLeader(_clan);
        };
        WindowsHelper::showConfirm(textOf("Clans.onMemberLeave.windowTitle"), textOf("Clans.onMemberLeave.text"),
                                   {this, onAnswer}, sourceText("yes"), sourceText("no"));
        return;
    }
    Player::instance()->controller.kick({},
                                        showing().guard(this, [] { MainModeManager::instance()->goToPrevScreen(); }));
}

void ClanInfoScreenUI::join()
{
    const auto goBack = [] { MainModeManager::instance()->goToPrevScreen(); };
    // An open clan is joined at once with an empty text. A private one asks for a text first and
    // passes true, and closing that window without sending does nothing.
    if (!_clan->isPrivate)
        return Player::instance()->controller.joinClan(false, _clan->id, {}, showing().guard(this, goBack));

    const auto onAnswer = [this, goBack](bool sent, const std::string& text) {
        if (sent)
            Player::instance()->controller.joinClan(true, _clan->id, text, showing().guard(this, goBack));
    };
    WindowsHelper::showJoinClanWindow(_clan->title, {this, onAnswer});
}

void ClanInfoScreenUI::openSettings()
{
    MainModeManager::instance()->goToClan(true);
}

void ClanInfoScreenUI::writeMail()
{
    const auto onAnswer = [](bool sent, const std::string& header, const std::string& text) {
        if (sent)
            Player::instance()->controller.sendClanDeliveryMessage(header, text);
    };
    WindowsHelper::showClanDeliveryWindow({this, onAnswer});
}

void ClanInfoScreenUI::onSettingsChanged(bool iconChanged)
{
    const PlayerClanData& own = Player::instance()->clan;
    // Settings changes concern the player's own clan, so they matter here only while that clan is
    // the one shown. _clan can be null after an answer without a clan.
    if (_clan && own.hasClan() && own.clanId == _clan->id)
        _infoPanel->changeSettings(iconChanged);
}

} // namespace mq::game
