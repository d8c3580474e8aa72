/*
 * Explains the battle screen with captions laid at fixed points over a picture, and calls the
 * handler from load() when the button closes it.
 */
#include "game/windows/TutorialWindow.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/GFXAssets.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int CAPTION_SIZE = 32;
constexpr std::uint32_t LIGHT_BLUE = 0x8FDCFF;

} // namespace

void TutorialWindow::init()
{
    FramedWindow::init();
    setFrameSize(1028, 760);
    // The picture is drawn for this place: its bubbles must meet the captions.
    addTitle(textOf("windows.tutorial.title"), 20);
    const auto picture = addChild(GameSYS::assets->tutorialLib->createImage("imgs/tutor_01_pic_01.png"));
    // The captions use fixed coordinates, so changing the frame's width, the title's offset or
    // this gap moves the picture away from them.
    LayoutUtil::moveBelow(picture, _titleBg, 5);
    LayoutUtil::moveToSameCenterX(picture, _bg);

    addBubbleCaption("windows.tutorial.cards", {105, 120});
    addBubbleCaption("windows.tutorial.mana", {700, 540});
    LayoutUtil::moveToPosition(addLabel(textOf("windows.tutorial.next"), CAPTION_SIZE), 25, 340);
    const auto maxMana = addLabel(textOf("windows.tutorial.maxMana"), CAPTION_SIZE);
    maxMana->setColor(LIGHT_BLUE);
    LayoutUtil::moveToPosition(maxMana, 220, 520);

    const auto button = addButton(textOf("windows.tutorial.closeBtn"), {this, &TutorialWindow::onCloseClick},
                                  ButtonSkin::RECT_ORANGE_BUTTON, {266, 120});
    LayoutUtil::moveToSameCenterX(button, _bg);
    LayoutUtil::moveToSameBottom(button, _bg, -38);
}

// Gives the caption a fixed box, 268 wide and 170 high, and centres the text in it vertically, so
// translations of different length stay in the middle of the bubble. At y 120 the box ends at 290,
// with its middle at 205.
void TutorialWindow::addBubbleCaption(const char* key, Point place)
{
    const auto caption = addPlainLabel(textOf(key), CAPTION_SIZE);
    wrapAt(*caption, 268);
    caption->setAutoHeight(false);
    caption->setHeight(170);
    caption->setVAlign(display::Align::CENTER);
    LayoutUtil::moveToPosition(caption, place.x, place.y);
}

void TutorialWindow::onCloseClick()
{
    close();
    // Emptied before the call, so the handler runs at most once for each load().
    std::exchange(_callback, {})();
}

} // namespace mq::game
