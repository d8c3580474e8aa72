/*
 * Searches the live display list by walking it from a root and keeping the objects that pass a
 * test and have some visible area. Every search ends in findAllWhere, which starts at the stage
 * when no subtree is given; the text, texture and touch searches differ only in the test they hand
 * it. Visibility is worked out anew from bounds, masks and alpha on each call, so a result
 * describes the moment of the call and can go stale once the game runs on.
 */
#include "tests/support/game/OnScreen.h"

#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/AssetLibrary.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/text/Markup.h"

namespace mq::test {

namespace {

// Goes depth first, parent before children, so found keeps the drawing order and its last entry is
// the topmost.
void collect(const Shown& object, const std::function<bool(const Shown&)>& test, std::vector<Shown>& found)
{
    // An invisible object hides its whole subtree, so the walk stops here. Zero alpha does not
    // stop it; isShown rules that out for each match.
    if (!object->visible())
        return;
    if (test(object) && isShown(object))
        found.push_back(object);
    if (const auto container = object.as<gpu::DisplayObjectContainer>()) {
        for (const Shown& child : container->children())
            collect(child, test, found);
    }
}

// Gives nothing for an object that carries no text, as distinct from a label whose text is empty.
std::optional<std::string> textOf(const Shown& object)
{
    if (const auto label = object.as<display::BaseTextAreaRenderer>())
        return utf8::encode(text::parseMarkup(label->text(), {}).characters());
    if (const auto field = object.as<gpu::TextField>())
        return field->text();
    return std::nullopt;
}

// One name can stand for several textures: one for each library and colour that has it, plus the
// small card.
std::vector<Ref<gpu::Texture>> texturesNamed(const std::string& name)
{
    std::vector<Ref<gpu::Texture>> textures;
    for (const auto& asset : game::AssetLibrary::instance()->list()) {
        for (const std::string& color : asset->colors) {
            if (const auto library = GameSYS::assets->getEALByAsset(asset, color); library && library->hasImage(name))
                textures.push_back(library->createTexture(name));
        }
    }
    if (const auto smallCard = GameSYS::assets->smallCardAtlas->getTexture(name))
        textures.push_back(smallCard);
    // A misspelt name thus fails loudly instead of passing for a picture that is not on the
    // screen.
    if (textures.empty())
        throw Error("No loaded library has the picture " + name);
    return textures;
}

Shown topmost(const std::vector<Shown>& found)
{
    return found.empty() ? nullptr : found.back();
}

} // namespace

Rectangle shownBounds(const Shown& object)
{
    const gpu::Stage* stage = object->stage();
    if (!stage)
        return {};
    // An object 100 wide whose left edge is at 780 in a window 800 wide keeps a width of 20.
    Rectangle bounds = object->getBounds(nullptr).intersection(
        {0, 0, static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())});
    for (const Shown& link : object->ancestry()) {
        if (!link->visible() || link->alpha() == 0)
            return {};
        // The mask is in the coordinates of the object that carries it, so it is brought into the
        // window's before it cuts. Nested masks each cut further.
        if (link->mask())
            bounds = bounds.intersection(link->getTransformationMatrix(nullptr).transformBounds(*link->mask()));
    }
    return bounds;
}

bool isWhollyShown(const Shown& object)
{
    // Pixels of width or height that may be missing. The comparison is strict: of a width of 100,
    // 99.6 still counts as whole and 99.5 does not.
    constexpr double TOLERANCE = 0.5;
    if (!object)
        return false;
    const Rectangle whole = object->getBounds(nullptr);
    const Rectangle shown = shownBounds(object);
    return !shown.isEmpty() && std::abs(shown.width - whole.width) < TOLERANCE &&
           std::abs(shown.height - whole.height) < TOLERANCE;
}

// Compares the visible rectangles of single pictures and texts, not their pixels or which lies on
// top. Containers are left out because their bounds also span the gaps between their children.
bool showsAnythingUnder(const Shown& within, const Shown& cover)
{
    // What draws: neither a container nor a mere touch zone.
    const auto draws = [](const Shown& object) {
        return !object.is<gpu::DisplayObjectContainer>() && !object.is<display::HitArea>();
    };
    const std::vector<Shown> covering = findAllWhere(draws, cover);
    const auto isUnder = [&](const Shown& object) {
        return draws(object) && std::ranges::any_of(covering, [&](const Shown& part) {
                   return shownBounds(object).intersects(shownBounds(part));
               });
    };
    return !findAllWhere(isUnder, within).empty();
}

std::vector<Shown> findAllWhere(const std::function<bool(const Shown&)>& test, const Shown& within)
{
    std::vector<Shown> found;
    collect(within ? within : Shown(display::StarSYS::stage), test, found);
    return found;
}

std::vector<std::string> shownTexts(const Shown& within)
{
    std::vector<std::string> texts;
    // An absent text compares below any string, so this one test drops both objects without text
    // and empty labels.
    for (const Shown& label : findAllWhere([](const Shown& object) { return textOf(object) > ""; }, within))
        texts.push_back(*textOf(label));
    return texts;
}

std::vector<Shown> findAllText(std::string_view text, const Shown& within)
{
    return findAllWhere([text](const Shown& object) { return textOf(object) == text; }, within);
}

std::vector<Shown> findAllTouchable(const Shown& within)
{
    // Only what a hit test can return: a plain object or a touch group; a container stands for its children.
    const auto touchable = [](const Shown& object) {
        const auto container = object.as<gpu::DisplayObjectContainer>();
        if ((container && !container->touchGroup()) || !isShown(object))
            return false;
        if (!std::ranges::all_of(object->ancestry(), [](const Shown& link) { return link->touchable(); }))
            return false;
        // The touch is tried in the middle of the visible part, so an object half outside the
        // window is judged by what remains of it. A hit on the stage itself counts as reaching
        // nothing.
        const gpu::DisplayObject* hit = display::StarSYS::stage->hitTest(shownBounds(object).center());
        return hit && hit != display::StarSYS::stage.get() && (hit->isWithin(object.get()) || object->isWithin(hit));
    };
    return findAllWhere(touchable, within);
}

Shown findText(std::string_view text, const Shown& within)
{
    return topmost(findAllText(text, within));
}

std::vector<Shown> findAllTexture(const std::string& name, const Shown& within)
{
    // Looked up once, before the walk, so an unknown name throws whatever is on the screen.
    const auto textures = texturesNamed(name);
    const auto showsOne = [&textures](const Shown& object) {
        const auto mesh = object.as<gpu::Mesh>();
        return mesh && std::ranges::count(textures, mesh->texture()) > 0;
    };
    return findAllWhere(showsOne, within);
}

Shown findTexture(const std::string& name, const Shown& within)
{
    return topmost(findAllTexture(name, within));
}

} // namespace mq::test
