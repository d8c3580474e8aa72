/*
 * Opens a window and checks what reaches it: pixels read back after a frame, the moment at which
 * textures and shader programs are prepared, and SDL events turned into stage events. Much of it
 * turns on spare time: once warm-ups are allowed, a frame that has used little processor time does
 * a piece of waiting work. Tests therefore run light frames to let that work happen and busy ones
 * to hold it off. The last tests do without the window fixture and cover a failing display, the
 * opening of addresses and the saving of files.
 */
#include "platform/gpu/Image.h"
#include "platform/gpu/MeshStyle.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/ShaderWarmUps.h"
#include "platform/gpu/Sprite.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "tests/support/AllocatedBytes.h"
#include "tests/support/Paths.h"
#include "tests/support/StageFixture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace mq::runtime {
namespace {

using testing::ElementsAre;

// Stage and window have the same size, so a stage coordinate is also a pixel of the window.
class StageWindow : public test::StageFixture {
protected:
    StageWindow() : StageFixture(200, 300)
    {
        // Set before openWindow(), so that the window is opened at this size.
        settings().windowWidth = 200;
        settings().windowHeight = 300;
        Stage::instance().openWindow("Test");
    }

    // SDL copies the event into its queue, so the address of a parameter will do.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(StageWindow, FramesAreDrawnUprightAndMasked)
{
    // The mask cuts the quad's 20 rows to the first 10: row 9 is the last to show its colour, row
    // 10 the first to stay black.
    addQuad({0, 0, 40, 20}, 0xFF8000)->setMask(Rectangle{0, 0, 40, 10});
    runFrame();
    const auto pixelInRow = [](int y) {
        std::array<int, 3> rgb;
        std::uint8_t bytes[4];
        // OpenGL counts rows from the bottom, so row y from the top of a window 300 high is 299 -
        // y.
        glReadPixels(5, 299 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        std::copy_n(bytes, 3, rgb.begin());
        return rgb;
    };
    EXPECT_THAT(pixelInRow(9), ElementsAre(0xFF, 0x80, 0));
    EXPECT_THAT(pixelInRow(10), ElementsAre(0, 0, 0));
}

TEST_F(StageWindow, FramesWithTimeToSpareSendWaitingTexturesOneAFrameOnceAllowed)
{
    runFrame();
    gpu::Renderer& renderer = gpu::Renderer::instance();
    const auto drawn = gpu::Texture::empty(8, 8);
    const auto first = gpu::Texture::empty(8, 8);
    const auto second = gpu::Texture::empty(8, 8);
    // Gone before its turn, and drawn before its turn: neither takes a frame's piece.
    renderer.uploadWhenIdle(gpu::Texture::empty(8, 8));
    renderer.uploadWhenIdle(drawn);
    renderer.uploadWhenIdle(first);
    renderer.uploadWhenIdle(second);
    // Showing the texture makes this frame upload it, whether or not warm-ups are allowed. The
    // other two have to wait.
    root->addChild(create<gpu::Image>(drawn));
    runFrame();
    EXPECT_TRUE(drawn->isUploaded());
    EXPECT_FALSE(first->isUploaded());

    renderer.allowWarmUps();
    // Whatever else the renderer prepares comes first, a piece a frame.
    for (int frame = 0; frame < test::PREPARING_FRAMES && !first->isUploaded(); ++frame)
        runFrame();
    ASSERT_TRUE(first->isUploaded());
    // One frame sends one waiting texture, so the frame that sent the first has left the second
    // alone.
    EXPECT_FALSE(second->isUploaded());

    constexpr double HEAVY_FRAME = 10;
    onEnterFrame().addHandler({this, [] {
                                   // Spins until the frame has used up its spare time, so that
                                   // nothing waiting is sent in it. The frame after the handler is
                                   // removed sends the second texture.
                                   while (frameProcessorTime() < HEAVY_FRAME) {
                                   }
                               }});
    runFrame();
    EXPECT_FALSE(second->isUploaded());
    onEnterFrame().removeHandlersOf(this);
    runFrame();
    EXPECT_TRUE(second->isUploaded());
}

TEST_F(StageWindow, WarmUpsDrawEachCommonVariantThatNoDrawingHasNeededOnceAndLeaveThePictureAsItWas)
{
    // Covers the whole window, so that anything a warm-up left behind would show in the corner
    // read at the end.
    addQuad({0, 0, 200, 300}, 0x336699);
    runFrame();
    gpu::Renderer& renderer = gpu::Renderer::instance();
    std::vector<gpu::DrawVariant> common;
    // Builds the expected list by the rule the warm-ups are held to: common enough, and not for
    // drawing into a texture. The final comparison covers the order as well.
    std::ranges::copy_if(gpu::everyDrawVariant(), std::back_inserter(common), [](const gpu::DrawVariant& variant) {
        return gpu::rarity(variant) <= gpu::ShaderWarmUps::COMMON_RARITY && !variant.features.intoTexture;
    });
    const gpu::DrawVariant plain{.features = {.textures = 1}, .texture = {.storesReducedCopies = true}};
    const gpu::DrawVariant rare{.features = {.textures = 1, .colorMatrix = true}, .blendMode = gpu::BlendMode::Add};
    // Makes sure that the rule tells variants apart. Were plain not in the list, erasing it below
    // would prove nothing.
    ASSERT_TRUE(std::ranges::count(common, plain) == 1 && std::ranges::count(common, rare) == 0);

    gpu::ShaderWarmUps warmUps;
    // Counts as drawn already, so no warm-up may repeat it.
    warmUps.noteDrawn(plain);
    int drawn = 0;
    // The bound ends the loop should warmNext() never run out: it stops one past the number of
    // common variants.
    while (warmUps.warmNext(renderer) && drawn <= std::ssize(common))
        ++drawn;
    std::vector<gpu::DrawVariant> expected = common;
    std::erase(expected, plain);
    EXPECT_EQ(warmUps.warmed(), expected);
    // Transparent black in the window's top left pixel, read as it is rather than drawn again.
    std::uint8_t corner[4];
    // Row 299 from the bottom is the window's top row.
    glReadPixels(0, 299, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    EXPECT_THAT(corner, ElementsAre(0x33, 0x66, 0x99, 0xFF));
}

TEST_F(StageWindow, WhatTheCompilerKeepsAfterBuildingAProgramGoesBackInSpareTimeAndIsMadeAnewForTheNext)
{
    runFrame();
    gpu::Renderer::instance().allowWarmUps();
    const auto spareFrames = [] {
        for (int frame = 0; frame < test::PREPARING_FRAMES; ++frame)
            runFrame();
    };
    // Lets the ordinary warm-ups finish first, so that their memory does not blur the measurements
    // below.
    spareFrames();
    constexpr double HEAVY_FRAME = 10;
    // Draws a frame with no time to spare, so that what building a program leaves behind is still
    // held when the memory is measured after it.
    const auto heavyFrame = [this] {
        onEnterFrame().addHandler({this, [] {
                                       while (frameProcessorTime() < HEAVY_FRAME) {
                                       }
                                   }});
        runFrame();
        onEnterFrame().removeHandlersOf(this);
    };
    // No warm-up draws a distance field: the frame that shows one builds its program, and with it the compiler's
    // library of built-in functions, over 6 MB, which no program needs once it is built. The frames that give it back
    // take memory of their own meanwhile, so a third of it is what has to show; kept, none of it does.
    constexpr double LIBRARY = 2 * 1024 * 1024;
    // Alpha holds the distance: 0xB0 lies inside the shape and draws white, 0x60 lies outside and
    // leaves the black background.
    gpu::BitmapData field(3, 1);
    field.fillRect({0, 0, 1, 1}, 0xB0FFFFFF);
    field.fillRect({1, 0, 1, 1}, 0x60FFFFFF);
    const auto image = root->addChild(create<gpu::Image>(gpu::Texture::fromBitmapData(field)));
    image->setStyle(create<gpu::DistanceFieldStyle>());
    heavyFrame();
    EXPECT_EQ(test::colorAt(0, 0), 0xFFFFFF);
    EXPECT_EQ(test::colorAt(1, 0), 0x000000);
    double held = test::allocatedBytes();
    spareFrames();
    EXPECT_GT(held - test::allocatedBytes(), LIBRARY);

    // A filter on top of the style needs another program, so the library is made a second time and
    // must be given back again. Without its red, white turns to 0x00FFFF.
    image->setFilter(gpu::ColorMatrix::fromTransform({.redMultiplier = 0}));
    heavyFrame();
    EXPECT_EQ(test::colorAt(0, 0), 0x00FFFF);
    held = test::allocatedBytes();
    spareFrames();
    EXPECT_GT(held - test::allocatedBytes(), LIBRARY);
}

TEST_F(StageWindow, APictureDrawnWhenNeededIsPaintedOnceByTheFirstFrameThatShowsItOrElseHasTimeToSpare)
{
    runFrame();
    int paintings = 0;
    const auto paint = [&](gpu::BitmapData& bitmap) {
        // Counts how often the picture is made. Two of the three textures may add to it, once
        // each.
        ++paintings;
        bitmap.fillRect({1, 1, 6, 6}, 0xFF00FF00);
    };
    const auto shown = gpu::Texture::drawnWhenNeeded(8, 8, 1, paint);
    const auto hidden = gpu::Texture::drawnWhenNeeded(8, 8, 1, paint);
    // Disposed of before a frame could need it, so it must never be painted.
    gpu::Texture::drawnWhenNeeded(8, 8, 1, paint)->dispose();
    root->addChild(create<gpu::Image>(shown));
    runFrame();
    EXPECT_EQ(paintings, 1);
    // The painted square starts at (1, 1) and leaves a clear border, through which the black
    // background shows.
    EXPECT_EQ(test::colorAt(0, 0), 0x000000);
    EXPECT_EQ(test::colorAt(1, 1), 0x00FF00);
    EXPECT_FALSE(hidden->isUploaded());

    gpu::Renderer::instance().allowWarmUps();
    for (int frame = 0; frame < test::PREPARING_FRAMES && !hidden->isUploaded(); ++frame)
        runFrame();
    EXPECT_TRUE(hidden->isUploaded());
    // One more frame shows that neither picture is painted again once it is uploaded.
    runFrame();
    EXPECT_EQ(paintings, 2);
}

TEST_F(StageWindow, APageSentWithPartOfItsPixelsShowsThemAndIsClearElsewhere)
{
    addQuad({0, 0, 40, 20}, 0x0000FF);
    const auto page = gpu::Texture::empty(64, 32);
    // Fills only the page's top left 4 by 4 pixels.
    page->uploadBitmapData(gpu::BitmapData(4, 4, 0xFFFF0000), Rectangle{0, 0, 4, 4});
    const auto part = gpu::Texture::fromTexture(page, {0, 0, 8, 8});
    // Placed at (10, 5), so stage pixel (11, 6) shows page pixel (1, 1), which is red, and (15,
    // 10) shows (5, 5), which is clear and lets the blue quad through.
    root->addChild(create<gpu::Image>(part))->setPosition(10, 5);
    runFrame();
    EXPECT_EQ(test::colorAt(11, 6), 0xFF0000);
    EXPECT_EQ(test::colorAt(15, 10), 0x0000FF);

    // The bitmap covers the whole page, but only the 2 by 2 pixels at (4, 4) are sent. Stage pixel
    // (14, 9) shows page pixel (4, 4), now green; (17, 12) shows (7, 7), still clear.
    page->uploadBitmapData(gpu::BitmapData(64, 32, 0xFF00FF00), Rectangle{4, 4, 2, 2});
    runFrame();
    EXPECT_EQ(test::colorAt(14, 9), 0x00FF00);
    EXPECT_EQ(test::colorAt(17, 12), 0x0000FF);
}

TEST_F(StageWindow, APageThatWaitsToBeShownIsSentInSpareTimeOnlyOnceSomethingOnTheStageShowsIt)
{
    runFrame();
    gpu::Renderer::instance().allowWarmUps();
    const auto spareFrames = [] {
        for (int frame = 0; frame < test::PREPARING_FRAMES; ++frame)
            runFrame();
    };
    const auto page = gpu::Texture::empty(64, 32);
    page->uploadWhenShown();
    // A screen built ahead holds its label off the stage.
    const auto offStage = create<gpu::Sprite>();
    const auto label = create<gpu::Image>(gpu::Texture::fromTexture(page, {0, 0, 8, 8}));
    offStage->addChild(label);
    // As many frames as preparing takes, and still no upload: spare time alone is not enough
    // without a place on the stage.
    spareFrames();
    EXPECT_FALSE(page->isUploaded());

    // On the stage but not yet drawn: spare time sends it ahead of the frame that shows it.
    offStage->setVisible(false);
    root->addChild(offStage);
    spareFrames();
    EXPECT_TRUE(page->isUploaded());

    // A mesh that takes the texture while on the stage starts the wait as well.
    const auto later = gpu::Texture::empty(64, 32);
    later->uploadWhenShown();
    label->setTexture(gpu::Texture::fromTexture(later, {0, 0, 8, 8}));
    spareFrames();
    EXPECT_TRUE(later->isUploaded());
}

TEST_F(StageWindow, LabelsReducedAheadGetTheirCopiesInTheFramesAfterTheOneThatAsked)
{
    runFrame();
    gpu::Renderer& renderer = gpu::Renderer::instance();
    renderer.allowWarmUps();
    // Not painted yet when its copies are asked for, so that the frame has to paint, upload and
    // reduce it.
    const auto label = gpu::Texture::drawnWhenNeeded(
        9, 7, 1, [](gpu::BitmapData& bitmap) { bitmap.fillRect({1, 1, 6, 4}, 0xFF00FF00); });
    const auto gone = gpu::Texture::empty(8, 8);
    const auto page = gpu::Texture::empty(1024, 1024);
    // Off the stage, as a screen's pieces are before they arrive.
    const auto pieces = create<gpu::Sprite>();
    for (const auto& texture : {label, gone, page})
        pieces->addChild(create<gpu::Image>(texture));
    renderer.reduceLabelsAhead(*pieces);
    // Disposed of after it was asked for, so the queue has to cope with an entry that has gone.
    // The label must get its copies in the next frame all the same.
    gone->dispose();
    EXPECT_FALSE(label->isUploaded());

    runFrame();
    EXPECT_TRUE(label->hasMipmaps());
    // Passed over on account of its size: only small pictures count as labels here.
    EXPECT_FALSE(page->isUploaded());

    // Asked for within a frame, or in a frame whose own work has taken long, it waits for a later one.
    const auto late = gpu::Texture::empty(6, 6);
    constexpr double HEAVY_FRAME = 12;
    onEnterFrame().addHandler({this, [&] {
                                   // Asks from inside a frame, then uses up that frame's time. The
                                   // second busy frame shows that waiting a frame is not enough by
                                   // itself; the first light one does the work.
                                   renderer.reduceAhead(late);
                                   while (frameProcessorTime() < HEAVY_FRAME) {
                                   }
                               }});
    runFrame();
    EXPECT_FALSE(late->isUploaded());
    runFrame();
    EXPECT_FALSE(late->isUploaded());
    onEnterFrame().removeHandlersOf(this);
    runFrame();
    EXPECT_TRUE(late->hasMipmaps());
}

TEST_F(StageWindow, DesktopEventsArriveAsStageEvents)
{
    std::vector<std::string> heard;
    Stage& stage = Stage::instance();
    stage.onMouseDown.addHandler(
        {this, [&](const MouseEvent& event) { heard.push_back("down " + testing::PrintToString(event.position)); }});
    stage.onMouseWheel.addHandler(
        {this, [&](const WheelEvent& event) { heard.push_back("wheel " + std::to_string(event.delta)); }});
    stage.onKeyDown.addHandler({this, [&](const KeyEvent& event) {
                                    heard.push_back((event.modifiers.ctrl ? "ctrl " : "key ") +
                                                    std::to_string(static_cast<int>(event.key)));
                                }});
    stage.onDeactivate.addHandler({this, [&] { heard.push_back("deactivate"); }});

    // Only the left button counts as a mouse press, so this one leaves nothing in the list.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 3, .y = 4}});
    // One notch of the wheel arrives as a delta of three.
    push({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F2}}});
    // Under a Cyrillic layout the symbol is no Latin letter, so the key is known by its place on
    // the keyboard and arrives as 86, the code of V. Shortcuts thus work in either layout.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_V, .sym = U'м', .mod = KMOD_LCTRL}}});
    // A repeat of a held key is dropped and does not reach the list.
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    // Minimizing the window is reported as a deactivation.
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    runFrame();
    EXPECT_THAT(heard, ElementsAre("down (3, 4)", "wheel -3", "key 113", "ctrl 86", "deactivate"));
    EXPECT_FALSE(isQuitting());

    push({.type = SDL_QUIT});
    runFrame();
    EXPECT_TRUE(isQuitting());
}

// Uses no fixture, since StageWindow would already open a window in its constructor.
TEST(StageWithoutDisplay, OpeningAWindowFailsWithOneLine)
{
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    // With WAYLAND_DISPLAY unset, libwayland still looks for its default socket in this directory,
    // so it is pointed at one without a desktop's socket.
    setenv("XDG_RUNTIME_DIR", settings().home.c_str(), 1);
    const auto open = [] { Stage::instance().openWindow("Test"); };
    // The expression must match the whole message, so a line break anywhere in it fails the test.
    EXPECT_THAT(open, testing::ThrowsMessage<Error>(testing::MatchesRegex("No display[^\n]*")));

    // The dummy driver starts without a display but offers no OpenGL ES 3, which leads to the
    // second error.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Shuts SDL down so that the next attempt chooses its driver afresh from the environment.
    SDL_Quit();
    EXPECT_THAT(open, testing::ThrowsMessage<Error>(testing::MatchesRegex("OpenGL ES 3 is not available[^\n]*")));
}

TEST(Desktop, OpensOnlyWebMailAndStoreAddresses)
{
    std::vector<std::string> opened;
    onDesktopRequest().addHandler(unowned([&](DesktopRequest, const std::string& url) { opened.push_back(url); }));
    // Local files, paths, options, an address with a leading space, an empty one and an unlisted
    // scheme are all refused, and none may reach the listener.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", " https://a.test", "", "javascript:1"})
        EXPECT_FALSE(openUrl(url)) << url;
    // The scheme is matched whatever its case, and the address is passed on unchanged, down to
    // characters that a shell would interpret.
    for (const char* url : {"HTTPS://a.test/?q=$(x)", "mailto:a@a.test", "market://details?id=a"})
        EXPECT_TRUE(openUrl(url)) << url;
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.test/?q=$(x)", "mailto:a@a.test", "market://details?id=a"));
}

TEST(Desktop, SavingStaysInTheDownloadsAndReplacesNothing)
{
    const std::filesystem::path downloads = settings().home / "downloads";
    EXPECT_EQ(saveWithDialog("log.txt", "first"), downloads / "log.txt");
    // A name already taken gets a number, and the first file keeps its content.
    EXPECT_EQ(saveWithDialog("log.txt", "second"), downloads / "log (2).txt");
    EXPECT_EQ(test::readFile(downloads / "log.txt"), "first");
    // A name that leads upwards still ends in the downloads directory itself. Only the directory
    // is checked, not the name chosen.
    EXPECT_EQ(saveWithDialog("../log.txt", "third").parent_path(), downloads);

    // The home is now a regular file, under which no downloads directory can be made, so saving
    // has to throw rather than report a path.
    settings().home = downloads / "log.txt";
    EXPECT_THROW(saveWithDialog("log.txt", "fourth"), Error);
}

} // namespace
} // namespace mq::runtime
