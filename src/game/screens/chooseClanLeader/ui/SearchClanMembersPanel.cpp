/*
 * Lays out a title, a name box and a search button, and keeps the box's label in step with its
 * input. The label stands over the input and shows either the prompt or the typed text; it hides
 * while the input has focus. The label's text is also the state that setButton() reads, so it has
 * to be updated before the button.
 */
#include "game/screens/chooseClanLeader/ui/SearchClanMembersPanel.h"

#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/uiComponents/input/TBStageText.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int WIDTH = 1150;
constexpr Point PLATE_SIZE{700, 110};
constexpr Point BUTTON_SIZE{260, 110};
constexpr int GAP = 20;
constexpr int INSET = 20;

} // namespace

void SearchClanMembersPanel::init()
{
    _title = _labels.addText(*this, "Clans.onMemberLeave.title", 52);
    _plate = addChild(create<gpu::Image>(GameSYS::textures->bg.clan_input_bg_01()));
    DesignHelper::centerGrid(_plate);
    LayoutUtil::setSize(_plate, PLATE_SIZE.x, PLATE_SIZE.y);

    _label = _labels.add(*this, textOf("Clans.onMemberLeave.type"), 42);
    _label->setAutoWidth(false);
    _label->setWidth(PLATE_SIZE.x - 2 * INSET);
    _label->setHAlign(display::Align::LEFT);

    _input = addChild(create<TBStageText>());
    _input->setFont("Verdana");
    _input->setWeight("bold");
    _input->setColor(ScreenLabels::WHITE);
    _input->setSize(42);
    _input->setMultiline(false);
    _input->setMaxChars(MAX_CHARS);
    // The input is 660 by 90, which keeps it inside the 700 by 110 plate.
    LayoutUtil::setSize(_input, PLATE_SIZE.x - 2 * INSET, PLATE_SIZE.y - 20);

    // It filters nothing: the list is short enough to read.
    _searchButton = addChild(TextFieldButton::withText(textOf("screens.Clans.search"), {}, ButtonSkin::RECT_BLUE_BUTTON,
                                                       TextFieldButton::DEFAULT_FONT_SIZE, _labels.cache));
    _searchButton->setBaseWidth(BUTTON_SIZE.x);
    _searchButton->setBaseHeight(BUTTON_SIZE.y);

    const int rowWidth = trunc32(PLATE_SIZE.x + GAP + BUTTON_SIZE.x);
    LayoutUtil::moveToCenterX(_title, WIDTH / 2.0);
    // Plate, gap and button take 700 + 20 + 260 = 980 of the 1150 units, so the row starts at 85.
    const int rowLeft = (WIDTH - rowWidth) / 2;
    // The input, label and button are all placed from the plate, so it has to be in position
    // before them.
    LayoutUtil::moveToPosition(_plate, rowLeft, _title->height() + GAP);
    LayoutUtil::moveToSameCenter(_input, _plate);
    LayoutUtil::moveToSameLeft(_label, _plate, INSET);
    LayoutUtil::moveToSameCenterY(_label, _plate);
    LayoutUtil::moveRightOf(_searchButton, _plate, GAP);
    LayoutUtil::moveToSameCenterY(_searchButton, _plate);
}

void SearchClanMembersPanel::load()
{
    showing().on(_input->onFocusIn, {this, &SearchClanMembersPanel::onFocusIn});
    showing().on(_input->onFocusOut, {this, &SearchClanMembersPanel::onFocusOut});
    // The label may still hold a name from an earlier visit, so the button's state is worked out
    // anew.
    setButton();
}

void SearchClanMembersPanel::onFocusIn()
{
    _label->display()->setVisible(false);
}

void SearchClanMembersPanel::onFocusOut()
{
    // An emptied input brings the prompt back, which puts the button to sleep again.
    _label->setText(_input->text().empty() ? textOf("Clans.onMemberLeave.type") : _input->text());
    _label->display()->setVisible(true);
    setButton();
}

void SearchClanMembersPanel::setButton()
{
    _searchButton->setIsDisabled(showsPlaceholder());
}

bool SearchClanMembersPanel::showsPlaceholder() const
{
    // Typing exactly the prompt's words counts as having typed nothing.
    return _label->text() == textOf("Clans.onMemberLeave.type");
}

const std::string& SearchClanMembersPanel::shownText() const
{
    return _label->text();
}

int SearchClanMembersPanel::baseWidth() const
{
    return WIDTH;
}

int SearchClanMembersPanel::baseHeight() const
{
    // The plate's lower edge is also the button's, as both are 110 high and share a centre. A
    // title 60 high gives 60 + 20 + 110 = 190.
    return trunc32(_plate->y() + _plate->height());
}

} // namespace mq::game
