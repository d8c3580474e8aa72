#include "game/gfx/PreloadManager.h"

#include "display/textureCache/RectPackUtil.h"
#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/TextureManager.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/TextureNames.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/AssetLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/FileLibrary.h"
#include "game/lib/SoundLibrary.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/logicServer/state/WorldState.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"
#include "platform/skeletal/Factory.h"
#include "platform/skeletal/SheetPages.h"
#include "util/calls/CallUtil.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace mq::game {

namespace {

using UnitList = PreloadManager::UnitList;

constexpr const char* MAIN_ASSETS_NAME = "Main";
constexpr const char* INTERFACE_LIBRARIES[] = {"Cards",          "CardUpdate",       "Clan icons",     "Misc",
                                               "GUI Animations", "GUI Animations 2", "smiles",         "Tutorial",
                                               "Boss",           "loader75",         "pve test asset", "locations prv"};
constexpr const char* TOP_EFFECTS_NAME = "top VFX";
/// Drawn small on every device: the cards into the small-card atlas at a quarter of their size, pieces of the main
/// sheet and the upper effects by the battle, the wings by the battle's end and the falling boulder's shadow, which
/// grows from 0.4 of its size, at any size of window. Their reduced copies are then made as they are decoded, also on
/// a new device, instead of being read back in the first frame that draws them, which on a new device is the first
/// battle's: for a page that holds no copies, those are made then into new storage, with the old beside it until they
/// are done. The upper effects' page is made whole from their atlas (SheetPages::placeWhole()), and the wings and the
/// boulder go onto pages of their groups that hold their reduced copies.
constexpr const char* BATTLE_WINGS_NAME = "battleWings";
constexpr const char* LIBRARIES_DRAWN_SMALL[] = {MAIN_ASSETS_NAME, "Cards", TOP_EFFECTS_NAME, BATTLE_WINGS_NAME,
                                                 "boulder"};

/// Shown only by a battle (its emotes, a boss's effects and shields), or not at all: their pictures are decoded once
/// they are asked for, or once a battle loads, rather than all at the start. The chests' and upgrades' animations are
/// not among them: the card's screen asks for them as it opens, and sending them then would take its frames' time.
constexpr const char* LIBRARIES_DECODED_WHEN_ASKED_FOR[] = {"CardUpdate", "smiles", "pve test asset"};
/// Their pictures are shown as they are made, in the middle of a battle, so a battle's loading decodes them ahead: the
/// emotes, which either player may send, in every battle; a boss's effects, shields and frozen mana only in a battle
/// whose players have abilities, which alone bring them.
constexpr const char* LIBRARIES_DECODED_FOR_A_BATTLE[] = {"smiles"};
constexpr const char* LIBRARIES_DECODED_FOR_ABILITIES[] = {"pve test asset"};
/// Shown by screens that the start prepares but does not show, or as a screen opens: decoded, one at a time, only once
/// the field's page has gone up under the splash. Its picture and its storage are both whole as it is sent, and these
/// pictures, decoded with the others at the start, would wait in memory beside them to be sent in frames with time to
/// spare.
constexpr const char* LIBRARIES_DECODED_AFTER_THE_FIELD[] = {"GUI Animations", "locations prv", "Boss", "loader75"};

/// The pages that the pictures of a battle share (SheetPages), by what is drawn first and what among what: the field's
/// buildings and the hand are shown while troops may still be built, and a page that has been drawn grows no more; the
/// effects fly above the troops, among the upper effects, whose atlas, drawn small, is the first of their pages.
constexpr const char* FIELD_PAGES = "field";
constexpr const char* TROOP_PAGES = "troops";
constexpr const char* EFFECT_PAGES = "effects";
/// The room that a battle's new troop pictures are to find on the pages, beside those that stay, for the sum of their
/// pixels: placed atlas by atlas into the room that others left, they leave gaps.
constexpr double ROOM_TO_SPARE = 1.2;

struct BattleLibrary {
    const char* name;
    const char* color = AssetLibItem::COLOR_NONE;
    /// The group of pages that its pictures share.
    const char* pages = nullptr;
};
/// The wings, drawn small, make the field's page with reduced copies, as tall as they are; the hand's few large
/// pictures take the room beside them before the buildings' many small ones, which fill what is left there and then a
/// page without copies.
constexpr BattleLibrary BATTLE_LIBRARIES[] = {{TOP_EFFECTS_NAME, AssetLibItem::COLOR_NONE, EFFECT_PAGES},
                                              {BATTLE_WINGS_NAME, AssetLibItem::COLOR_NONE, FIELD_PAGES},
                                              {"hand card", AssetLibItem::COLOR_NONE, FIELD_PAGES},
                                              {"Next card", AssetLibItem::COLOR_NONE, FIELD_PAGES},
                                              {"mana count", AssetLibItem::COLOR_NONE, FIELD_PAGES},
                                              {"ground VFX", AssetLibItem::COLOR_NONE, FIELD_PAGES},
                                              {"buildings", "blue", FIELD_PAGES},
                                              {"buildings", "red", FIELD_PAGES}};

struct BitmapFontSource {
    const char* name;
    const char* image;
    std::string ControlLibrary::* url;
};
constexpr BitmapFontSource FONTS[] = {{"eu32", TEXTURE_NAMES.misc.eu32, &ControlLibrary::font_eu32},
                                      {"eu42", TEXTURE_NAMES.misc.eu42, &ControlLibrary::font_eu42},
                                      {"eu52", TEXTURE_NAMES.misc.eu52, &ControlLibrary::font_eu52}};

template <class T> void addOnce(std::vector<Ref<T>>& list, const Ref<T>& item)
{
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

/// Sends a shared page a frame, and calls back in the frame after the last, or at once when none waits. A page's
/// storage takes a software renderer tens of milliseconds to make: sent while the battle still loads, it is made in
/// frames that do nothing else, rather than in the frames that build and first draw the battle, which cannot spare
/// them.
void sendOnePageAFrame(const Handler<>& callback)
{
    if (!skeletal::SheetPages::instance().sendWaitingPage())
        return callback();
    CallUtil::applyOnNextFrame(unowned([callback] { sendOnePageAFrame(callback); }));
}

void sendSharedPagesThen(const Handler<>& callback)
{
    // Only once the game lets frames prepare ahead, as the renderer's own sending does: until then, as where exact
    // frames are drawn for a test, a page goes up with the first frame that draws it, and grows until then.
    if (!gpu::Renderer::instance().allowsWarmUps() || !skeletal::SheetPages::instance().hasWaitingPage())
        return callback();
    // Not in the frame that built the last file.
    CallUtil::applyOnNextFrame(unowned([callback] { sendOnePageAFrame(callback); }));
}

void decodeAhead(const char* name)
{
    if (const auto library = GameSYS::assets->getEAL(name))
        library->decodeAhead();
}

/// A missing address is refused by the loader.
void loadLibrary(const std::optional<std::string>& url)
{
    GameSYS::gfx->loadAssetLibrary(url.value_or(""));
}

void loadBattleLibrary(const BattleLibrary& library)
{
    const auto url = GameSYS::assets->getAssetUrl(library.name, library.color);
    if (url && library.pages)
        display::ExternalAssetLibrary::shareSheetPages(*url, library.pages);
    loadLibrary(url);
}

void loadFlaggedSounds(bool SoundLibItem::* flag)
{
    for (const auto& sound : SoundLibrary::instance()->list()) {
        if (!((*sound).*flag))
            continue;
        if (const auto file = FileLibrary::instance()->getItem(sound->fileId))
            GameSYS::gfx->loadZIPLibrary(file->fileName);
        else
            logger().logWarning(fmt::format("No file {} for the preloaded sound {}", sound->fileId, sound->id));
    }
}

Ref<gpu::TextureAtlas> buildSmallCardAtlas(const display::ExternalAssetLibrary& cardLib)
{
    constexpr double SCALE = 0.26;
    constexpr double MAX_SIDE = 2048;

    const std::vector<std::string> names = cardLib.getNames();
    gpu::Sprite cards;
    std::vector<Rectangle> places;
    for (const std::string& name : names) {
        const auto card = cards.addChild(create<gpu::Image>(cardLib.createTexture(name)));
        card->setScale(SCALE);
        places.push_back(card->bounds());
    }
    const std::optional<Rectangle> packed = display::RectPackUtil::packRects(places);
    if (!packed)
        throw Error("The card library has no cards to preload");
    const Rectangle bounds = *packed;

    const auto texture = create<gpu::RenderTexture>(trunc32(std::min(MAX_SIDE, bounds.width)),
                                                    trunc32(std::min(MAX_SIDE, bounds.height)));
    const auto atlas = create<gpu::TextureAtlas>(texture);
    for (std::size_t i = 0; i < names.size(); ++i) {
        cards.children()[i]->setPosition(places[i].topLeft());
        atlas->addRegion(names[i], places[i]);
    }
    texture->draw(cards);
    return atlas;
}

void registerFonts()
{
    const auto library = GameSYS::assets->getEAL(MAIN_ASSETS_NAME);
    for (const BitmapFontSource& font : FONTS) {
        const std::string& url = (*ControlLibrary::instance()).*font.url;
        const auto definition = GameSYS::gfx->getItem<const Bytes>(url);
        if (!definition)
            throw Error("Item not loaded: " + url);
        library->addBitmapFont(font.name, font.image, *definition);
        library->registerBitmapFont(font.name);
    }
}

void addUnit(UnitList& units, double unitId)
{
    const auto unit = UnitAdaptedLibrary::instance()->getItem(unitId);
    if (!unit)
        throw Error("Unit doesn't exist");
    addOnce(units, unit);
}

void addUnitOfCard(UnitList& units, double cardId)
{
    addUnit(units, CardAdaptedLibrary::instance()->require(cardId).unitId);
}

std::optional<double> summonedUnitId(const Ref<battle::BaseAbilityLibItem>& ability)
{
    if (const auto summon = ability.as<battle::SummonAbilityLibItem>())
        return summon->unitId;
    if (const auto summon = ability.as<battle::SummonOnDeathAbilityLibItem>())
        return summon->unitId;
    return std::nullopt;
}

void addSummons(UnitList& units)
{
    // By index, so that the units added on the way are visited too.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto summoner = units[i];
        for (const auto& ability : summoner->abilities) {
            const auto id = summonedUnitId(ability);
            if (!id)
                continue;
            if (const auto unit = UnitAdaptedLibrary::instance()->getItem(*id))
                addOnce(units, unit);
            else
                logger().logWarning(fmt::format("Unit {} summons the unknown unit {}", summoner->id, *id));
        }
    }
}

void loadSounds(const UnitList& units)
{
    std::map<int, Ref<battle::UnitLibItem>> unitBySound;
    for (const auto& unit : units) {
        for (const int soundId : {unit->hit, unit->deploy, unit->footsteps})
            unitBySound[soundId] = unit;
    }
    unitBySound.erase(0);

    for (const auto& [soundId, unit] : unitBySound) {
        const auto sound = SoundLibrary::instance()->getItem(soundId);
        if (!sound) {
            logger().logWarning(fmt::format("Попытка скачать несуществующий звук id={} у юнита {} id={}", soundId,
                                            unit->title, unit->id));
        } else if (const auto file = FileLibrary::instance()->getItem(sound->fileId)) {
            GameSYS::gfx->loadZIPLibrary(file->fileName);
        } else {
            logger().logWarning(fmt::format(
                "Попытка скачать несуществующий файл id={} в котором должен находиться звук id={} '{}' у юнита {}",
                sound->fileId, soundId, sound->name, unit->title));
        }
    }
}

/// The files of the units' assets, in the order of their loading, each set to share the pages of its group.
std::vector<std::string> shareUnitPages(const UnitList& units, Value& titles)
{
    std::vector<Ref<AssetLibItem>> assets;
    // A unit's first library draws it; those after it, its effects.
    std::map<const AssetLibItem*, const char*> pagesOf;
    for (const auto& unit : units) {
        for (std::size_t index = 0; index < unit->assets.size(); ++index) {
            const int assetId = unit->assets[index];
            const auto asset = AssetLibrary::instance()->getItem(assetId);
            if (!asset)
                throw Error(fmt::format("No such asset {} requested by unit {}({})", assetId, unit->id, unit->title));
            addOnce(assets, asset);
            pagesOf.try_emplace(asset.get(), index == 0 ? TROOP_PAGES : EFFECT_PAGES);
        }
    }

    std::vector<std::string> files;
    for (const auto& asset : assets) {
        for (const std::string& color : asset->colors) {
            if (const auto url = GameSYS::assets->getAssetUrlByColor(asset, color)) {
                display::ExternalAssetLibrary::shareSheetPages(*url, pagesOf.at(asset.get()));
                files.push_back(*url);
            }
        }
        titles.push(asset->title);
    }
    return files;
}

void loadFiles(const std::vector<std::string>& files, const Value& titles)
{
    for (const std::string& url : files)
        loadLibrary(url);
    logger().log("Loading assets:", LoggerContentType::OBJECT_LAZYPACKING, titles);
}

void loadAssets(const UnitList& units)
{
    Value titles = Value::array();
    const std::vector<std::string> files = shareUnitPages(units, titles);
    loadFiles(files, titles);
}

/// A session meets many units, whose libraries stay loaded: their pictures would pile up on the troops' pages, a page
/// more for each battle that brings new ones. So when a battle's units are not all on the pages, the pictures of those
/// that it does not bring leave them, and the battle's files take their room, beside those that stay where they are.
/// Where the room left looks too small for them, every picture of the group leaves, and the pages go with their last;
/// the battle's files then fill new ones, as the first battle's did. Those loaded before that are off the pages are
/// placed again. The libraries and their skeletons stay. Returns the libraries to place again.
std::vector<Ref<display::ExternalAssetLibrary>> makeRoomOnPages(const std::vector<std::string>& files,
                                                                const char* group)
{
    // One that keeps an atlas of its own is where it belongs.
    const auto isInPlace = [](const std::string& url) {
        const auto library = GameSYS::gfx->getItem<display::ExternalAssetLibrary>(url);
        return library && library->isParsed() && !library->isOffSheetPages();
    };
    std::vector<std::string> coming;
    for (const std::string& url : files) {
        if (display::ExternalAssetLibrary::sheetPagesOf(url) == group)
            coming.push_back(url);
    }
    if (std::ranges::all_of(coming, isInPlace))
        return {};
    skeletal::SheetPages& pages = skeletal::SheetPages::instance();
    // A page made beside the first for the last battle's would stay for as long as a unit on it comes back: those
    // leave it for the first page's room.
    skeletal::Factory::takePicturesOffPages(group, coming, pages.firstPageWithoutCopiesOf(group));
    // A file not built yet is reckoned as large as those that have been. Pictures placed one atlas at a time leave gaps
    // that the sum does not count: with too little room to spare, a page more would be made for the last of them.
    std::int64_t needed = 0;
    for (const std::string& url : coming) {
        if (!isInPlace(url))
            needed += skeletal::Factory::roomOnPagesFor(group, url);
    }
    if (static_cast<double>(pages.roomLeftOn(group)) < needed * ROOM_TO_SPARE)
        skeletal::Factory::takePicturesOffPages(group);
    // The storage of a page that went is taken again by the next; that of others, of the heights that the last
    // battle's pictures needed, would make the next battle's as tall.
    skeletal::SheetPages::instance().keepOnlyStorageAhead();
    std::vector<Ref<display::ExternalAssetLibrary>> loaded;
    for (const std::string& url : coming) {
        const auto library = GameSYS::gfx->getItem<display::ExternalAssetLibrary>(url);
        if (library && library->isOffSheetPages())
            addOnce(loaded, library);
    }
    return loaded;
}

/// Those that the start's screens asked for first, in the order asked, then the rest.
void decodeHeldLibraries()
{
    if (!skeletal::Factory::holdsDecodingsAsked())
        return;
    for (const char* name : LIBRARIES_DECODED_AFTER_THE_FIELD) {
        if (const auto library = GameSYS::assets->getEAL(name))
            library->decodeAhead();
    }
    skeletal::Factory::releaseDecodingsAsked();
}

} // namespace

void PreloadManager::init()
{
    GameSYS::gfx->onFailure.addHandler({this, [this] { GameSYS::gfx->onComplete.removeHandlersOf(this); }});
}

// It is called after the requests, none of which completes on the spot: a preload that throws leaves no handler.
void PreloadManager::whenIdle(const Handler<>& callback)
{
    GameSYS::gfx->onComplete.addOnce({this, [callback] { callback(); }});
}

void PreloadManager::preloadMainUI(const Handler<>& callback, bool force)
{
    if (_loaded && !force)
        return callback();

    const GFXAssets& assets = *GameSYS::assets;
    for (const char* name : LIBRARIES_DRAWN_SMALL) {
        if (const auto url = assets.getAssetUrl(name))
            display::ExternalAssetLibrary::expectDrawnSmall(*url);
    }
    for (const char* name : LIBRARIES_DECODED_WHEN_ASKED_FOR) {
        if (const auto url = assets.getAssetUrl(name))
            display::ExternalAssetLibrary::decodeWhenAskedFor(*url);
    }
    // What the screens prepared at the start ask for waits for the field's page too (loadFieldAhead()). Without a
    // window nothing is sent, and nothing waits for it.
    if (!_loaded && runtime::Window::shown()) {
        for (const char* name : LIBRARIES_DECODED_AFTER_THE_FIELD) {
            if (const auto url = assets.getAssetUrl(name))
                display::ExternalAssetLibrary::decodeWhenAskedFor(*url);
        }
        skeletal::Factory::holdDecodingsAsked();
    }
    // The tutorial's pictures are shown as soon as its steps begin. Once it is over, only the screen that a locked tab
    // opens shows one, and the main mode decodes them ahead while a tab is locked.
    if (const auto url = assets.getAssetUrl("Tutorial"); url && Player::instance()->tutorial.nextStep() == 0)
        display::ExternalAssetLibrary::decodeWhenAskedFor(*url);
    GameSYS::gfx->loadAssetLibrary(assets.getAssetUrl(MAIN_ASSETS_NAME).value_or(""), {}, {}, 1,
                                   GameSYS::textureManager);
    for (const char* name : INTERFACE_LIBRARIES)
        loadLibrary(assets.getAssetUrl(name));
    loadFlaggedSounds(&SoundLibItem::preloadOnStart);
    if (const auto& arena = Player::instance()->rate.arena(); arena && arena->uiAnim) {
        if (const auto url = assets.getAssetUrlByColor(arena->uiAnim))
            loadLibrary(url);
    }
    for (const BitmapFontSource& font : FONTS)
        GameSYS::gfx->loadBinary((*ControlLibrary::instance()).*font.url);

    whenIdle({this, [this, callback] {
                  setUpMainUI();
                  callback();
              }});
}

void PreloadManager::setUpMainUI()
{
    GFXAssets& assets = *GameSYS::assets;
    assets.cardLib = assets.getEAL("Cards");
    assets.clanIconsLib = assets.getEAL("Clan icons");
    assets.misc = assets.getEAL("Misc");
    assets.guiAnimations = assets.getEAL("GUI Animations");
    assets.tutorialLib = assets.getEAL("Tutorial");
    assets.guiAnimations2 = assets.getEAL("GUI Animations 2");
    assets.boss = assets.getEAL("Boss");
    assets.smallCardAtlas = buildSmallCardAtlas(*assets.cardLib);
    _smallCardsDrawnFrame = runtime::frameNumber();

    if (!_loaded) {
        GameSYS::textures = create<RootTextureFolder>();
        GameSYS::textures->propagate(GameSYS::textureManager);
        registerFonts();
    }
    _loaded = true;
}

void PreloadManager::preloadBattleModels(const Handler<>& callback)
{
    for (const BattleLibrary& library : BATTLE_LIBRARIES)
        loadBattleLibrary(library);
    loadFlaggedSounds(&SoundLibItem::preloadOnBattle);

    UnitList units;
    for (const auto& card : Player::instance()->cards.currentDeck()->cards())
        addUnitOfCard(units, card->libId);
    loadUnits(std::move(units));
    whenIdle(callback);
}

void PreloadManager::loadFieldAhead()
{
    // In the order of a battle's loading, so that the page is laid out as a battle lays it out. The other groups' pages
    // keep growing until a battle has asked for all of its files.
    for (const BattleLibrary& library : BATTLE_LIBRARIES) {
        if (library.pages && std::string_view(library.pages) == FIELD_PAGES)
            loadBattleLibrary(library);
    }
    // At once, while the splash still covers the start, rather than in a frame with time to spare, which may come
    // only with the menus; not in the frame that built the last file.
    whenIdle(unowned([] {
        CallUtil::applyOnNextFrame(unowned([] {
            skeletal::SheetPages::instance().sendWaitingPagesOf(FIELD_PAGES);
            decodeHeldLibraries();
        }));
    }));
}

void PreloadManager::packWhatIsNotShown() const
{
    display::TextureCache::packPagesNotShown();
    // Only the screens that the start prepares and a player may never open hold its pictures, until one is shown.
    if (const auto& smallCards = GameSYS::assets->smallCardAtlas;
        smallCards && smallCards->texture()->root()->lastDrawnFrame() <= _smallCardsDrawnFrame)
        smallCards->texture()->root()->packAway();
}

void PreloadManager::unpackSmallCardsAhead()
{
    if (const auto& smallCards = GameSYS::assets->smallCardAtlas)
        smallCards->texture()->root()->unpackAhead();
}

void PreloadManager::makeTroopsStorageAhead()
{
    skeletal::SheetPages::instance().makeStorageAhead(TROOP_PAGES);
}

void PreloadManager::loadBattle(const battle::WorldState& initialState, const Handler<>& callback)
{
    const battle::GameState& state = *initialState.gameState;
    AudioManager::instance().forgetSoundsOfEarlierBattles();
    // A battle that begins before the field's page went up, as one resumed at the start does.
    decodeHeldLibraries();
    const bool hasAbilities =
        std::ranges::any_of(state.players, [](const auto& player) { return !player->abilities.empty(); });
    for (const char* name : LIBRARIES_DECODED_FOR_A_BATTLE)
        decodeAhead(name);
    for (const char* name : LIBRARIES_DECODED_FOR_ABILITIES) {
        if (hasAbilities)
            decodeAhead(name);
    }
    const auto arena = ArenaLibrary::instance()->getBattleArena(state.arenaId);
    // Its arena's, when an earlier loading of this battle brought them, as the tutorial's does with the menus' files,
    // are about to be shown: asked for now, they stay.
    for (const auto& item : {arena->bg, arena->bgAnim}) {
        if (const auto library = GameSYS::assets->getEALByAsset(item))
            library->decodeAhead();
    }
    // Before the battle's own pictures come: what the menus prepared and never showed would stand beside them.
    skeletal::Factory::sendAwayAtlasesNeverDrawn(runtime::frameNumber());
    packWhatIsNotShown();
    loadLibrary(GameSYS::assets->getAssetUrlByColor(arena->bg));
    loadLibrary(GameSYS::assets->getAssetUrlByColor(arena->bgAnim));

    UnitList units;
    state.forEachUnitAndBuilding([&units](const auto& unit) { addUnit(units, unit->libId); });
    for (const auto& player : state.players) {
        for (const battle::CardData& card : player->cards)
            addUnitOfCard(units, card.id);
        for (const auto& ability : player->abilities) {
            if (const auto immortals = ability.as<battle::CreateImmortalsState>()) {
                for (const double cardId : immortals->cards)
                    addUnitOfCard(units, cardId);
            }
        }
    }
    addSummons(units);
    Value titles = Value::array();
    const std::vector<std::string> files = shareUnitPages(units, titles);
    const std::vector<Ref<display::ExternalAssetLibrary>> placedAgain = makeRoomOnPages(files, TROOP_PAGES);
    loadSounds(units);
    loadFiles(files, titles);
    // The battle's files are all asked for by now, and those placed again are on the pages once placed: its pages stop
    // growing and go up.
    auto waiting = std::make_shared<std::size_t>(placedAgain.size() + 1);
    const Handler<> ready = unowned([waiting, callback] {
        if (--*waiting == 0)
            sendSharedPagesThen(unowned([callback] {
                skeletal::SheetPages::instance().keepOnlyStorageAhead();
                callback();
            }));
    });
    for (const auto& library : placedAgain)
        library->placeOnSheetPagesAgain(ready);
    whenIdle(ready);
}

void PreloadManager::loadUnits(UnitList units)
{
    addSummons(units);
    loadSounds(units);
    loadAssets(units);
}

} // namespace mq::game
