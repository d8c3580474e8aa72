#include "frameworks/skeletal/ExternalAssetLibrary.h"

#include "frameworks/gpu/TextureManager.h"
#include "frameworks/skeletal/StarMC.h"
#include "frameworks/skeletal/TBArmatureFactory.h"
#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "util/log/ILogger.h"

#include <algorithm>
#include <map>
#include <set>

namespace mq::display {

namespace {

/// The atlases that this device has drawn small, by their place on the server. For those, the reduced copies are
/// made from the decoded picture on the decoding thread, instead of being read back from the GPU in the frame that
/// first draws one small. Only a hint: the copies are always made from the picture itself. For an atlas on the pages,
/// the deepest reduced copy drawn, 1 or 2; true, for one of its own, stands for the last.
constexpr const char* TEXTURES_STORE = "textures";
constexpr const char* DRAWN_SMALL = "drawnSmall";
constexpr int LAST_LEVEL = gpu::RootTexture::LAST_REDUCED_LEVEL;
/// A screen draws many atlases small in its first frame, and each write of the store waits for the disk: those are
/// written together, a while later.
constexpr double REMEMBERING_DELAY = 1000;

/// The server's address changes with the device's settings; the library is the same.
std::string atlasKey(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return url;
    const std::size_t path = url.find('/', scheme + 3);
    return path == std::string::npos ? url : url.substr(path);
}

/// Those that the game names, beside those that this device has drawn small.
std::set<std::string>& expectedDrawnSmall()
{
    static std::set<std::string> keys;
    return keys;
}

/// The group of pages of each.
std::map<std::string, std::string>& sharingSheetPages()
{
    static std::map<std::string, std::string> groups;
    return groups;
}

std::set<std::string>& decodedWhenAskedFor()
{
    static std::set<std::string> keys;
    return keys;
}

/// A level as it is remembered: anything but a level of 1 or more counts for none.
int levelOf(const Value& remembered)
{
    if (remembered.isNumber())
        return std::clamp(remembered.toInt(), 0, LAST_LEVEL);
    return remembered.truthy() ? LAST_LEVEL : 0;
}

/// The deepest reduced copy at which the atlas is drawn small, 0 for none.
int levelDrawnSmall(const std::string& url)
{
    if (expectedDrawnSmall().contains(atlasKey(url)))
        return LAST_LEVEL;
    return levelOf(storage::LocalStore(TEXTURES_STORE).get(DRAWN_SMALL)[atlasKey(url)]);
}

/// The levels to write, by atlas; true for an atlas of its own.
std::map<std::string, Value>& unwrittenAtlases()
{
    static std::map<std::string, Value> levels;
    return levels;
}

void writeDrawnSmall()
{
    const std::map<std::string, Value> levels = std::exchange(unwrittenAtlases(), {});
    try {
        const storage::LocalStore store(TEXTURES_STORE);
        Value atlases = store.get(DRAWN_SMALL);
        if (!atlases.isObject())
            atlases = Value::object();
        for (const auto& [key, level] : levels) {
            if (!level.isNumber() || levelOf(atlases[key]) < level.toInt())
                atlases.set(key, level);
        }
        store.set(DRAWN_SMALL, atlases);
    } catch (const Error& error) {
        // The copies are made all the same; only the next start loses the head start.
        logger().logWarning(std::string("Can't remember the atlases drawn small: ") + error.what());
    }
}

void rememberDrawnSmall(const std::string& url, Value level)
{
    std::map<std::string, Value>& levels = unwrittenAtlases();
    if (levels.empty())
        runtime::setTimeout(REMEMBERING_DELAY, unowned(&writeDrawnSmall));
    Value& unwritten = levels[atlasKey(url)];
    if (unwritten.isAbsent() || levelOf(unwritten) < levelOf(level))
        unwritten = std::move(level);
}

} // namespace

void ExternalAssetLibrary::expectDrawnSmall(const std::string& url)
{
    expectedDrawnSmall().insert(atlasKey(url));
}

void ExternalAssetLibrary::shareSheetPages(const std::string& url, const std::string& group)
{
    sharingSheetPages().try_emplace(atlasKey(url), group);
}

std::optional<std::string> ExternalAssetLibrary::sheetPagesOf(const std::string& url)
{
    const auto group = sharingSheetPages().find(atlasKey(url));
    return group == sharingSheetPages().end() ? std::nullopt : std::optional(group->second);
}

void ExternalAssetLibrary::decodeWhenAskedFor(const std::string& url)
{
    decodedWhenAskedFor().insert(atlasKey(url));
}

ExternalAssetLibrary::ExternalAssetLibrary(Bytes content, std::optional<std::string> name)
    : _content(std::move(content)), _factory(create<TBArmatureFactory>()), _name(std::move(name))
{
}

ExternalAssetLibrary::~ExternalAssetLibrary() = default;

void ExternalAssetLibrary::parseData(const Handler<>& onDone, double scaleForTexture, Ref<ITextureManager> registerAt)
{
    _isParsed = false;
    _factory->scaleForTexture = scaleForTexture;
    // The pages' reduced copies are made only for those of the libraries drawn small (Factory).
    const int levelDrawn = url.empty() ? 0 : levelDrawnSmall(url);
    _factory->pageGroup.reset();
    if (const auto group = sharingSheetPages().find(atlasKey(url)); !url.empty() && group != sharingSheetPages().end())
        _factory->pageGroup = group->second;
    _factory->makesReducedCopies = levelDrawn > 0;
    _factory->levelDrawn = levelDrawn;
    _factory->decodesWhenAskedFor = !url.empty() && decodedWhenAskedFor().contains(atlasKey(url));
    // Also for one of a group that keeps an atlas of its own.
    if (!url.empty())
        _factory->onFirstReduced = {this, [url = url] { rememberDrawnSmall(url, true); }};
    if (!url.empty() && _factory->pageGroup) {
        _factory->onDrawnSmallerOnPage = {this, [url = url, levelDrawn](int level) {
                                              if (level > levelDrawn)
                                                  rememberDrawnSmall(url, level);
                                          }};
    }
    _factory->parseData(std::exchange(_content, {}), url,
                        unowned([self = Ref(this), onDone, registerAt] { self->completeParse(onDone, registerAt); }));
}

void ExternalAssetLibrary::completeParse(const Handler<>& onDone, const Ref<ITextureManager>& registerAt)
{
    _isParsed = true;
    if (registerAt)
        registerAt->registerProvider(Ref(this));
    onDone();
    onParseCompleteSignal.send();
}

void ExternalAssetLibrary::decodeAhead() const
{
    _factory->decodeAhead();
}

bool ExternalAssetLibrary::isOffSheetPages() const
{
    return _factory->isOffPages();
}

void ExternalAssetLibrary::placeOnSheetPagesAgain(const Handler<>& onPlaced)
{
    _factory->placeOnPagesAgain(onPlaced);
}

const skeletal::SkeletonData& ExternalAssetLibrary::getSkeletonData() const
{
    return _factory->getCurrentSceletonData();
}

Ref<gpu::Texture> ExternalAssetLibrary::createTexture(const std::string& name,
                                                      const std::optional<std::string>& atlas) const
{
    const Ref<gpu::Texture> texture = _factory->getTexture(name);
    if (!texture)
        throw Error("Failed to create a texture " + name + "at atlas" + atlas.value_or("null"));
    return texture;
}

std::vector<std::string> ExternalAssetLibrary::getNames(std::string_view prefix, std::vector<std::string> result) const
{
    std::ranges::copy_if(_factory->textureNames(), std::back_inserter(result),
                         [prefix](const std::string& name) { return name.starts_with(prefix); });
    return result;
}

bool ExternalAssetLibrary::hasImage(const std::string& name) const
{
    return _factory->hasTextureDisplay(name);
}

Ref<gpu::Image> ExternalAssetLibrary::createImage(const std::string& name)
{
    const Ref<gpu::Image> image = _factory->getTextureDisplay(name);
    if (!image)
        throw Error("Can't create image: " + name + " from library: " + _name.value_or("null"));
    return image;
}

Ref<TBArmature> ExternalAssetLibrary::createArmature(const std::string& name)
{
    return _factory->buildArmature(name).as<TBArmature>();
}

Ref<TBFastArmature> ExternalAssetLibrary::createFastArmature(const std::string& name)
{
    return _factory->buildArmature(name, skeletal::ArmatureKind::Fast).as<TBFastArmature>();
}

Ref<gpu::Sprite> ExternalAssetLibrary::createSprite(const std::string& name)
{
    return _factory->buildSpriteFromArmature(name);
}

Ref<StarMC> ExternalAssetLibrary::createStarMC(const std::string& name)
{
    const Ref<TBArmature> armature = createArmature(name);
    if (!armature)
        throw Error("can't build armature '" + name + "'");
    return create<StarMC>(armature);
}

void ExternalAssetLibrary::addSlice9Image(const std::string& name, int left, int right, int top, int bottom,
                                          bool mirrorRight, bool mirrorBottom)
{
    _slice9ImageDefinitions.insert_or_assign(
        name, Slice9ImageDefinition(left, right, top, bottom, mirrorRight, mirrorBottom));
}

Ref<Slice9Image> ExternalAssetLibrary::createSlice9Image(const std::string& name)
{
    const auto found = _slice9ImageDefinitions.find(name);
    if (found == _slice9ImageDefinitions.end())
        throw Error("No nine-slice definition for " + name + " in library " + this->name());
    const Slice9ImageDefinition& definition = found->second;
    return create<Slice9Image>(createTexture(name), definition.sliceGrid, definition.mirrorRight,
                               definition.mirrorBottom);
}

void ExternalAssetLibrary::addBitmapFont(std::string fontName, std::string fontImageName, Bytes fontXMLDefinition)
{
    _bitmapFontDefinitions.push_back({std::move(fontName), std::move(fontImageName), std::move(fontXMLDefinition)});
}

void ExternalAssetLibrary::registerBitmapFont(const std::string& fontName)
{
    const auto definition =
        std::ranges::find(_bitmapFontDefinitions, fontName, &AssetLibraryBitmapFontDefinition::fontName);
    if (definition == _bitmapFontDefinitions.end())
        throw Error("No definition for the font " + fontName + " in library " + name());
    gpu::BitmapFont::registerFont(gpu::BitmapFont::fromXml(createImage(definition->fontImageName)->texture(),
                                                           asText(definition->fontXMLDefinition), fontName));
}

void ExternalAssetLibrary::unregisterBitmapFont(const std::string& fontName)
{
    gpu::BitmapFont::unregisterFont(fontName);
}

} // namespace mq::display
