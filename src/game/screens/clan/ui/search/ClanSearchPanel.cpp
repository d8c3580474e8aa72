/*
 * Builds the clan search form and turns its entries into a search request. The name and the search
 * button are always on the plate, while the option rows sit in a separate sprite that
 * onOptionsTap() attaches and detaches. onSearchTap() checks the name and picks a simple or a full
 * search by whether the options are open, and onAnswer() passes the clans on through
 * onSearchClick. The owner listens to the panel's signals and lays out the results under it.
 */
#include "game/screens/clan/ui/search/ClanSearchPanel.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/clan/ui/ClanTextBox.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/TextUtil.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int MARGIN = 30;
constexpr int LABEL_SIZE = 34;
constexpr Point NAME_BOX{690, 100};
constexpr Point BUTTON{240, 100};
constexpr Point OPTION_BUTTON{220, 76};
constexpr int NUMBER_BOX_HEIGHT = 76;
// Two more than the height of a number box, which leaves a gap of 2 between rows.
constexpr int OPTIONS_ROW_STEP = 78;
constexpr std::uint32_t GREY = 0x666666;
constexpr int MAX_NAME_CHARS = 30;
constexpr int MAX_MEMBER_CHARS = 2;
constexpr int MAX_TROPHY_CHARS = 5;

} // namespace

void ClanSearchPanel::init()
{
    _bg = addPlate(*this, GameSYS::textures->bg.clan_main_bg_02(), WIDTH, HEIGHT);
    const std::string placeholder = textOf("screens.Clans.typeName");
    auto nameLabel = display::VivarLabelFactory::getDefaultLabel(_labels.cache);
    nameLabel->setRenderLayer(_labels.layer);
    nameLabel->setFontSize(LABEL_SIZE);
    // The function given to the box turns what was typed into what it shows, so clearing the entry
    // brings the placeholder back. It captures the placeholder by value because the box keeps
    // using it after init() returns.
    _name = addChild(
        create<ClanTextBox>(NAME_BOX, nameLabel, ClanTextBox::Entry{.maxChars = MAX_NAME_CHARS},
                            [placeholder](const std::string& typed) { return typed.empty() ? placeholder : typed; }));
    _name->setPosition(MARGIN, MARGIN);
    // The placeholder can therefore be the box's text, and onSearchTap() has to refuse it as a
    // name.
    _name->show(placeholder);

    const auto search = addChild(TextFieldButton::withText(
        textOf("screens.Clans.search"), {this, &ClanSearchPanel::onSearchTap}, ButtonSkin::RECT_BLUE_BUTTON,
        TextFieldButton::DEFAULT_FONT_SIZE, _labels.cache, _labels.layer));
    search->setBaseWidth(BUTTON.x);
    search->setBaseHeight(BUTTON.y);
    search->setPosition(WIDTH - MARGIN - BUTTON.x, MARGIN);

    const auto caption = _labels.addText(*this, "screens.Clans.searchOptions", LABEL_SIZE);
    _optionsButton = addChild(TextFieldButton::withText(
        textOf("screens.Clans.buttons.show"), {this, &ClanSearchPanel::onOptionsTap}, ButtonSkin::RECT_GREEN_BUTTON,
        TextFieldButton::DEFAULT_FONT_SIZE, _labels.cache, _labels.layer));
    _optionsButton->setBaseWidth(BUTTON.x);
    _optionsButton->setBaseHeight(BUTTON.y);
    // Straight under the search button: 30 + 100 + 16 puts its top at 146.
    _optionsButton->setPosition(search->x(), MARGIN + BUTTON.y + 16);
    caption->setX(MARGIN + 10);
    LayoutUtil::moveToSameCenterY(caption, _optionsButton);
    addOptions();
}

// Builds the option rows once, without attaching them to the panel. Hiding them later only
// detaches the sprite, so the entries are still there when it is shown again.
void ClanSearchPanel::addOptions()
{
    _options = create<gpu::Sprite>();
    // The rows start where the closed plate ends, so the panel has to grow to hold them.
    _options->setY(HEIGHT);
    const auto addRowTitle = [&](const char* key, int row, std::uint32_t color = ScreenLabels::WHITE) {
        const auto title = _labels.addText(*_options, key, LABEL_SIZE, color);
        title->setX(MARGIN + 10);
        // Centres the title on a number box of the same row: for row 2 that is 2 * 78 + 38 = 194.
        LayoutUtil::moveToCenterY(title, row * OPTIONS_ROW_STEP + NUMBER_BOX_HEIGHT / 2.0);
        return title;
    };
    const auto placeRight = [&](const Ref<CustomButton>& button, int row) {
        button->setBaseWidth(OPTION_BUTTON.x);
        button->setBaseHeight(OPTION_BUTTON.y);
        button->setPosition(WIDTH - MARGIN - OPTION_BUTTON.x, row * OPTIONS_ROW_STEP);
    };

    const auto location = addRowTitle("screens.Clans.location", 0, GREY);
    const auto region = _labels.addText(*_options, "location.notAvailable.big", LABEL_SIZE, GREY);
    LayoutUtil::moveRightOf(region, location, 20);
    LayoutUtil::moveToSameCenterY(region, location);
    const auto select = _options->addChild(TextFieldButton::withText(
        textOf("screens.Clans.buttons.select"), {this, [this] { onSelectLocationClick.send(); }},
        ButtonSkin::RECT_GREEN_BUTTON, TextFieldButton::DEFAULT_FONT_SIZE, _labels.cache, _labels.layer));
    placeRight(select, 0);
    // Regions are not offered.
    select->setIsDisabled(true);

    const auto members = addRowTitle("screens.Clans.Members", 1);
    _minMembers = addNumberBox(*_options, 110, MAX_MEMBER_CHARS, "1");
    // The member limit is both the fallback of this box and the highest number passed to
    // acceptNumber().
    _maxMembers = addNumberBox(*_options, 110, MAX_MEMBER_CHARS, std::to_string(DesignHelper::MAX_CLAN_MEMBERS_COUNT),
                               DesignHelper::MAX_CLAN_MEMBERS_COUNT);
    const auto interval = _labels.addText(*_options, "interval", LABEL_SIZE);
    // Each part of this row is placed from the one to its left, so the moves have to run from left
    // to right.
    LayoutUtil::moveRightOf(_minMembers, members, 24);
    _minMembers->setY(OPTIONS_ROW_STEP);
    LayoutUtil::moveRightOf(interval, _minMembers, 16);
    LayoutUtil::moveToSameCenterY(interval, _minMembers);
    LayoutUtil::moveRightOf(_maxMembers, interval, 16);
    _maxMembers->setY(OPTIONS_ROW_STEP);

    const auto points = addRowTitle("screens.Clans.points", 2);
    _trophies = addNumberBox(*_options, 170, MAX_TROPHY_CHARS, "0");
    LayoutUtil::moveRightOf(_trophies, points, 24);
    _trophies->setY(2 * OPTIONS_ROW_STEP);

    addRowTitle("screens.Clans.onlyClans", 3);
    // Made without a text, as showFilter() sets both text and skin from _canJoin.
    _filterButton = _options->addChild(
        TextFieldButton::withText("", {this, &ClanSearchPanel::onFilterTap}, ButtonSkin::RECT_RED_BUTTON,
                                  TextFieldButton::DEFAULT_FONT_SIZE, _labels.cache, _labels.layer));
    placeRight(_filterButton, 3);
    showFilter();
}

// Makes a box for digits that starts out showing its fallback. Its label goes to the numbers
// layer, apart from the text labels. The fallback and the limit are captured by value, since
// acceptNumber() runs on later entries, long after this call has returned.
Ref<ClanTextBox> ClanSearchPanel::addNumberBox(gpu::DisplayObjectContainer& parent, int width, int maxChars,
                                               const std::string& fallback, int max)
{
    auto label = display::VivarLabelFactory::default32BitmapLabel();
    label->setRenderLayer(_numbersLayer);
    auto box = parent.addChild(
        create<ClanTextBox>(Point{static_cast<double>(width), NUMBER_BOX_HEIGHT}, label,
                            ClanTextBox::Entry{.maxChars = maxChars, .restrict = "0-9"},
                            [fallback, max](const std::string& typed) { return acceptNumber(typed, fallback, max); }));
    box->show(fallback);
    return box;
}

void ClanSearchPanel::onOptionsTap()
{
    _showOptions = !_showOptions;
    if (_showOptions)
        addChild(_options);
    else
        _options->removeFromParent();
    LayoutUtil::setSize(_bg, WIDTH, panelHeight());
    _optionsButton->setText(textOf(_showOptions ? "screens.Clans.buttons.hide" : "screens.Clans.buttons.show"));
    _optionsButton->changeSkin(_showOptions ? ButtonSkin::RECT_ORANGE_BUTTON : ButtonSkin::RECT_GREEN_BUTTON);
    // Sent last, because ClanSearchContent answers by asking for the panel's height and the state
    // of the options, which must be the new ones by then.
    onOptionsClick.send();
}

void ClanSearchPanel::onFilterTap()
{
    _canJoin = !_canJoin;
    showFilter();
}

void ClanSearchPanel::showFilter()
{
    // The text names what the next tap will do, not the present state: while the filter is on, the
    // button is red and offers to turn it off.
    _filterButton->setText(textOf(_canJoin ? "settings.turnOff" : "settings.turnOn"));
    _filterButton->changeSkin(_canJoin ? ButtonSkin::RECT_RED_BUTTON : ButtonSkin::RECT_GREEN_BUTTON);
}

// An unusable name ends in a message and no request. With the options closed only the name is
// sent, so entries made in hidden rows have no effect on the search.
void ClanSearchPanel::onSearchTap()
{
    const std::string& name = _name->text();
    if (!TextUtil::checkEnabledString(name) || name == textOf("screens.Clans.typeName"))
        return GameSYS::popUpMessageManager->showMessage(textOf("screens.Clans.Search.wrongName"));
    PlayerController& controller = Player::instance()->controller;
    if (!_showOptions)
        return controller.simpleSearchClan(name, showing().guard(this, &ClanSearchPanel::onAnswer));
    // std::stoi throws on a text without a number, so the boxes must hold digits at this point;
    // addNumberBox() gives each a fallback to start with.
    const auto number = [](const Ref<ClanTextBox>& box) { return std::stoi(box->text()); };
    // The numbers go in the order trophies, fewest members, most members; all three are plain
    // ints, so a swap would still compile.
    controller.searchClan(name, number(_trophies), number(_minMembers), number(_maxMembers), _regionIndex, _canJoin,
                          showing().guard(this, &ClanSearchPanel::onAnswer));
}

void ClanSearchPanel::onAnswer(const PlayerController::ClanList& clans)
{
    if (clans.empty())
        GameSYS::popUpMessageManager->showMessage(textOf("screens.Clans.Search.notClans"));
    // Sent for an empty answer as well, after the message, so that the owner replaces the rows of
    // the previous search.
    onSearchClick.send(clans);
}

} // namespace mq::game
