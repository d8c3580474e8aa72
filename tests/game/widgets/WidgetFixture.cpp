/*
 * Brings up a logged-in player and a running GPU stage for widget tests, and helps them load
 * assets, pass time and look at the picture. The constructor fills static fields of StarSYS, and
 * the asset setup does the same with GameSYS, so both are shared by whatever runs in the test.
 * Loads and effects get on as the test runs frames.
 */
#include "tests/game/widgets/WidgetFixture.h"

#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/PreloadManager.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/DesignSpace.h"
#include "platform/gpu/Engine.h"
#include "platform/storage/Files.h"
#include "tests/support/Paths.h"
#include "util/content/cache/ContentResult.h"

namespace mq::game {

using display::StarSYS;

namespace {

// Reads the built file at once but hands it over a frame later, so the asker's call has returned
// before the content arrives.
class BuiltContentGFX final : public MainGFX {
    void performLoad(const std::string& url) override
    {
        const Ref<const Bytes> bytes = create<Bytes>(storage::readFile(test::builtContentFolder() / url));
        runtime::callAfterFrames(1, {this, [this, bytes, url] { onContentLoaded({{.bytes = bytes}, "file", url}); }});
    }
};

} // namespace

WidgetFixture::WidgetFixture()
{
    logIn();
    test::resizeStage(trunc32(UI_SIZE.x), trunc32(UI_SIZE.y));
    StarSYS::gpuDisplay = create<gpu::Engine>(&display::GpuRoot::make);
    StarSYS::stage = StarSYS::gpuDisplay->stage();
    StarSYS::juggler = StarSYS::gpuDisplay->juggler();
    StarSYS::gpuDisplay->start();
    runtime::runFrame();
    // Taken last, when the display has been started and has run a frame.
    root = StarSYS::rootSprite;
}

void WidgetFixture::preloadAssets()
{
    GameSYS::currentQuality = "sd";
    GameSYS::currentPlatform = "and";
    GameSYS::gfx = create<BuiltContentGFX>();
    GameSYS::textureManager = create<display::TextureManager>();
    CustomButton::textureProvider = GameSYS::textureManager;
    GameSYS::assets = create<GFXAssets>();
    GameSYS::preloadManager = create<PreloadManager>();
    GameSYS::preloadManager->preloadMainUI({});
    runFrames(30);
    // A failure here ends only this function; the calling test runs on.
    ASSERT_TRUE(GameSYS::textures);
}

void WidgetFixture::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        // At 17 ms a frame a second is over with the 59th: 59 * 17 = 1003.
        runtime::advanceVirtualTime(17);
        runtime::runFrame();
    }
}

Ref<gpu::Image> WidgetFixture::findImage(const Ref<gpu::DisplayObject>& top, const std::string& textureName)
{
    if (!top->visible())
        return nullptr;
    if (const auto container = top.as<gpu::DisplayObjectContainer>()) {
        for (const auto& child : container->children()) {
            if (auto found = findImage(child, textureName))
                return found;
        }
    }
    const auto image = top.as<gpu::Image>();
    // Two texture objects may show the same piece of one sheet, so the root and the area in it are
    // compared, not the objects.
    const auto wanted = GameSYS::textureManager->getTexture(textureName);
    const bool matches = image && image->texture() && image->texture()->root() == wanted->root() &&
                         image->texture()->rootArea() == wanted->rootArea();
    return matches ? image : nullptr;
}

void WidgetFixture::photograph(const std::string& name) const
{
    // Put at the very back for the picture only. Until it is removed, the other children's indices
    // are one higher.
    root->addChildAt(create<gpu::Quad>(UI_SIZE.x, UI_SIZE.y, 0x3A4670), 0);
    test::saveScreenshot(name);
    root->removeChildAt(0);
}

} // namespace mq::game
