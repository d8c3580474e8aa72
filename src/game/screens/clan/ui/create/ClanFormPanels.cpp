/*
 * Implements the three panels of the clan form, each of which lays out its titles and controls in
 * init and fills them in load. For a member load takes the clan's values, otherwise it sets
 * defaults. Text values live in ClanTextBox labels, while the badge, type and region are plain
 * fields. The description and properties panels also have a reload, which brings in later changes
 * of the clan's settings.
 */
#include "game/screens/clan/ui/create/ClanFormPanels.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/screens/clan/ClanMembership.h"
#include "game/screens/clan/ui/ClanTextBox.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int MARGIN = 30;
constexpr int TITLE_SIZE = 36;
constexpr int WIDTH = DesignHelper::CLAN_CONTENT_PANELS_WIDTH;
constexpr Point NAME_BOX{WIDTH - 2 * MARGIN, 100};
constexpr Point DESCRIPTION_BOX{WIDTH - 2 * MARGIN, 220};
constexpr Point CHANGE_BUTTON{240, 96};
constexpr Point ARROW_BUTTON{90, 90};
constexpr Point TROPHIES_BOX{220, 90};
// Space between the two arrows: the right one starts at 30 + 90 + 200 = 320.
constexpr int TYPE_VALUE_WIDTH = 200;
constexpr std::uint32_t GREY = 0x666666;
constexpr int MAX_NAME_CHARS = 30;
constexpr int MAX_DESCRIPTION_CHARS = 170;
constexpr int MAX_TROPHY_CHARS = 5;

// With fillsBox the label keeps a fixed size, wraps and starts at the top left; otherwise the
// factory's settings stay. ClanTextBox chooses its placement by this autoWidth flag.
Ref<display::NativeTextArea> boxLabel(const ScreenLabels& labels, bool fillsBox)
{
    auto label = display::VivarLabelFactory::getDefaultLabel(labels.cache);
    label->setRenderLayer(labels.layer);
    label->setFontSize(32);
    if (fillsBox) {
        label->setAutoWidth(false);
        label->setAutoHeight(false);
        label->setWordWrap(true);
        label->setHAlign(display::Align::LEFT);
        label->setVAlign(display::Align::TOP);
    }
    return label;
}

Ref<TextFieldButton> addTextButton(gpu::DisplayObjectContainer& parent, const ScreenLabels& labels, const char* key,
                                   const CustomButton::ClickHandler& onClick, Point size)
{
    auto button =
        parent.addChild(TextFieldButton::withText(textOf(key), onClick, ButtonSkin::RECT_BLUE_BUTTON,
                                                  TextFieldButton::DEFAULT_FONT_SIZE, labels.cache, labels.layer));
    button->setBaseWidth(size.x);
    button->setBaseHeight(size.y);
    return button;
}

} // namespace

// The name.

void ClanSetNamePanel::init()
{
    const auto title = _labels.addText(*this, "screens.Clans.name", TITLE_SIZE);
    title->move(MARGIN, 10);
    // An emptied box falls back to the prompt text, which the form later refuses as a clan name.
    _name = addChild(
        create<ClanTextBox>(NAME_BOX, boxLabel(_labels, false), ClanTextBox::Entry{.maxChars = MAX_NAME_CHARS},
                            [this](const std::string& typed) { return typed.empty() ? gefaultName() : typed; }));
    _name->setPosition(MARGIN, 70);
}

void ClanSetNamePanel::load()
{
    // The name can be typed only before the player has a clan; a member just sees it.
    _name->setEditable(!isInClan());
    // Without a second argument the input is empty, so a tap on the prompt starts from a blank
    // line.
    _name->show(isInClan() ? playersClan()->title : gefaultName());
}

const std::string& ClanSetNamePanel::clanName() const
{
    return _name->text();
}

std::string ClanSetNamePanel::gefaultName() const
{
    return textOf("screens.Clans.typeName");
}

// The badge and the description.

void ClanDescriptionPanel::init()
{
    _badge = addChild(create<gpu::Image>());
    _badgeTitle = _labels.addText(*this, "screens.Clans.bage", TITLE_SIZE);
    _change = addTextButton(*this, _labels, "screens.Clans.buttons.change", {this, [this] { onChangeClick.send(); }},
                            CHANGE_BUTTON);
    _description =
        addChild(create<ClanTextBox>(DESCRIPTION_BOX, boxLabel(_labels, true),
                                     ClanTextBox::Entry{.maxChars = MAX_DESCRIPTION_CHARS, .multiline = true},
                                     [](const std::string& typed) { return typed; }));
    // Measured from the panel's bottom edge, so the box keeps a margin of 10 there if HEIGHT
    // changes.
    _description->setPosition(MARGIN, HEIGHT - DESCRIPTION_BOX.y - 10);
}

void ClanDescriptionPanel::load()
{
    if (isInClan()) {
        setClanImage(playersClan()->clanIcon);
        // The text goes into the input as well, so a member edits the present description instead
        // of typing it again.
        _description->show(playersClan()->description, playersClan()->description);
    } else {
        setClanImage(0);
        _description->show(textOf("windows.ShareReplay.description"));
    }
}

void ClanDescriptionPanel::setClanImage(int id)
{
    _clanImageID = id;
    _badge->setTexture(GameSYS::assets->getClanIcon(id));
    // The image takes the new texture's size before the layout, since the title and the button are
    // placed in a chain from the badge's edge.
    _badge->readjustSize();
    _badge->setPosition(MARGIN, 10);
    LayoutUtil::moveRightOf(_badgeTitle, _badge, 30);
    LayoutUtil::moveToSameCenterY(_badgeTitle, _badge);
    LayoutUtil::moveRightOf(_change, _badgeTitle, 30);
    LayoutUtil::moveToSameCenterY(_change, _badge);
}

void ClanDescriptionPanel::reload(bool isBadgeChanged)
{
    const auto& clan = playersClan();
    // Without a clan there is nothing to copy, and the shown values stay as they are.
    if (!clan)
        return;
    if (isBadgeChanged)
        setClanImage(clan->clanIcon);
    // Writing only a differing text leaves the label and the input alone when nothing changed.
    if (description() != clan->description)
        _description->show(clan->description, clan->description);
}

const std::string& ClanDescriptionPanel::description() const
{
    return _description->text();
}

// Type, trophies and location.

void ClanPropertiesPanel::init()
{
    const auto& textures = *GameSYS::textures;
    const auto typeTitle = _labels.addText(*this, "screens.Clans.type", TITLE_SIZE);
    typeTitle->move(MARGIN, 10);
    _left = addChild(CustomButton::withIcon(textures.imgs.ico_arrow_left_01(), {this, [this] { step(-1); }},
                                            ButtonSkin::RECT_BLUE_BUTTON));
    _right = addChild(CustomButton::withIcon(textures.imgs.ico_arrow_right_01(), {this, [this] { step(1); }},
                                             ButtonSkin::RECT_BLUE_BUTTON));
    for (const auto& arrow : {_left, _right}) {
        arrow->setBaseWidth(ARROW_BUTTON.x);
        arrow->setBaseHeight(ARROW_BUTTON.y);
    }
    _left->setPosition(MARGIN, 64);
    _type = _labels.add(*this, "", 34);
    _right->setPosition(_left->x() + ARROW_BUTTON.x + TYPE_VALUE_WIDTH, _left->y());

    const int trophiesX = WIDTH / 2 + MARGIN;
    const auto trophiesTitle = _labels.addText(*this, "screens.Clans.requariedRate", TITLE_SIZE);
    trophiesTitle->move(trophiesX, 10);
    // In a clan that asks for 1200, typing "350" gives "350", an emptied box gives "1200" again
    // and "0500" gives "0". Without a clan an emptied box gives "0".
    _trophies = addChild(create<ClanTextBox>(
        TROPHIES_BOX, boxLabel(_labels, false), ClanTextBox::Entry{.maxChars = MAX_TROPHY_CHARS, .restrict = "0-9"},
        [](const std::string& typed) {
            if (!typed.empty() && typed.front() != '0')
                return typed;
            return typed.empty() && isInClan() ? std::to_string(playersClan()->trophies) : std::string("0");
        }));
    _trophies->setPosition(trophiesX, 64);

    const auto location = _labels.addText(*this, "screens.Clans.location", TITLE_SIZE, GREY);
    location->move(MARGIN, 190);
    const auto value = _labels.addText(*this, "location.notAvailable.big", 34, GREY);
    LayoutUtil::moveRightOf(value, location, 24);
    LayoutUtil::moveToSameCenterY(value, location);
    const auto change = addTextButton(*this, _labels, "screens.Clans.buttons.change",
                                      {this, [this] { onChangeClick.send(); }}, CHANGE_BUTTON);
    change->setPosition(WIDTH - MARGIN - CHANGE_BUTTON.x, 170);
    // Regions are not offered.
    change->setIsDisabled(true);
}

void ClanPropertiesPanel::load()
{
    if (isInClan()) {
        // Index 0 stands for private; a clan that is not private is shown as type 1.
        _typeIndex = playersClan()->isPrivate ? 0 : 1;
        setLocation(playersClan()->region);
        const std::string trophies = std::to_string(playersClan()->trophies);
        _trophies->show(trophies, trophies);
    } else {
        _typeIndex = 1;
        setLocation(1);
        _trophies->show("0");
    }
    showType();
}

void ClanPropertiesPanel::reload()
{
    const auto& clan = playersClan();
    if (!clan)
        return;
    _typeIndex = clan->isPrivate ? 0 : 1;
    showType();
    if (_regionID != clan->region)
        setLocation(clan->region);
    if (_trophies->text() != std::to_string(clan->trophies))
        _trophies->show(std::to_string(clan->trophies));
}

void ClanPropertiesPanel::setLocation(int id)
{
    // Region ids start at 1, so 0 or a negative id becomes 1.
    _regionID = id > 0 ? id : 1;
}

int ClanPropertiesPanel::trophies() const
{
    // std::stoi throws on an empty or non-numeric label, so load must have run. After that the
    // accept rule never leaves the label empty, and at most five typed digits fit an int.
    return std::stoi(_trophies->text());
}

void ClanPropertiesPanel::step(int delta)
{
    // At either end the index stays put: from 0, a step of -1 gives 0 again. The clamp needs at
    // least one entry in CLAN_TYPES.
    _typeIndex = std::clamp(_typeIndex + delta, 0, DesignHelper::CLAN_TYPES.size() - 1);
    showType();
}

void ClanPropertiesPanel::showType()
{
    _type->setText(DesignHelper::CLAN_TYPES[_typeIndex]);
    // Centred again after each text change, at the midpoint between the arrows: 30 + 90 + 100 =
    // 220 across and 64 + 45 = 109 down.
    LayoutUtil::moveToCenter(_type, _left->x() + ARROW_BUTTON.x + TYPE_VALUE_WIDTH / 2.0,
                             _left->y() + ARROW_BUTTON.y / 2.0);
    _left->setIsDisabled(_typeIndex == 0);
    _right->setIsDisabled(_typeIndex == DesignHelper::CLAN_TYPES.size() - 1);
}

} // namespace mq::game
