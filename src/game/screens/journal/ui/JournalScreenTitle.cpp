/*
 * Builds the title's two tabs, battles and messages, each from two icon textures and a text key,
 * and keeps the heading centred on its plate.
 */
#include "game/screens/journal/ui/JournalScreenTitle.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int BUTTONS_X = 228;
constexpr int TITLE_DROP = 4;

} // namespace

JournalScreenTitle::JournalScreenTitle(ScreenLabels labels) : TabsTitle(std::move(labels), WIDTH, BUTTONS_X) {}

void JournalScreenTitle::init()
{
    const auto& imgs = GameSYS::textures->imgs;
    build({imgs.ico_btn_01_mybattles(), imgs.ico_btn_01a_mybattles(), "screens.Journal.battleTitle"},
          {imgs.ico_btn_01_post_03(), imgs.ico_btn_01a_post(), "screens.Messages.title"});
}

void JournalScreenTitle::setTitle(const std::string& text)
{
    heading()->setText(text);
    // A new text changes the heading's size, so it has to be centred again.
    placeHeading();
}

void JournalScreenTitle::placeHeading()
{
    LayoutUtil::moveToSameCenter(heading(), plate(), 0, TITLE_DROP);
}

} // namespace mq::game
