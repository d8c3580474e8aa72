/*
 * Builds the header from groups placed side by side: log switch, type filters, actions, custom
 * buttons and search field. Clicks and Enter leave as signals, except that close and copy act at
 * once. The filter buttons write into the map that filterData() shows, then announce the change.
 * Groups are placed in the order they were added, and the search field takes whatever width
 * remains, so a change in a group's size calls for layOutGroups().
 */
#include "util/log/viewer/PanelHeaderView.h"

#include "app/AppSYS.h"
#include "util/ClipboardUtil.h"
#include "util/log/SaveLogHelper.h"
#include "util/log/viewer/FadingButton.h"
#include "util/log/viewer/LogSettings.h"

namespace mq {

namespace {

constexpr int BASE_HEIGHT = 70;
constexpr int GROUP_GAP = 10;
constexpr int BUTTON_GAP = 2;
constexpr int TOP_MARGIN = 5;
constexpr int BUTTONS_PER_COLUMN = 3;
constexpr int BUTTON_FONT_SIZE = 14;
constexpr int SWITCH_FONT_SIZE = 18;
constexpr const char* FONT = "Helvetica, _sans";

constexpr std::uint32_t BACKGROUND_COLOR = 0x333333;
constexpr std::uint32_t OFF_TEXT_COLOR = 0x999999;
constexpr std::uint32_t ACTION_COLOR = 0xFF0000;
constexpr std::uint32_t CUSTOM_COLOR = 0x55FF55;
constexpr std::uint32_t SEARCH_COLOR = 0x151515;

Ref<vec::TextField> addLabel(vec::Sprite& parent, const std::string& text, int size)
{
    const auto label = create<vec::TextField>();
    label->setDefaultTextFormat({.font = FONT, .size = size * LogSettings::headerScaleY, .bold = true});
    label->setAutoSize(vec::AutoSize::Left);
    // Without a background the second colour given to setColors() would not show.
    label->setBackground(true);
    label->setText(text);
    parent.addChild(label);
    return label;
}

void setColors(vec::TextField& label, std::uint32_t textColor, std::uint32_t background)
{
    label.setTextColor(textColor);
    label.setBackgroundColor(background);
}

/// Appends a button to a group's columns and returns its label.
Ref<vec::TextField> addToColumns(vec::Sprite& group, const std::string& text, std::uint32_t color,
                                 const Handler<>& handler)
{
    const double gap = BUTTON_GAP * LogSettings::headerScaleY;
    // At scale 1 this is (70 - 5) / 3, about 21.67: the rows start at 5, 26 and 48, and each label
    // is 19 high.
    const double rowStep = (PanelHeaderView::baseHeight() - TOP_MARGIN) / static_cast<double>(BUTTONS_PER_COLUMN);
    // The number of children gives the new button's place, so a group filled here must hold
    // nothing but such buttons.
    const int count = group.numChildren();
    const int row = count % BUTTONS_PER_COLUMN;

    const auto button = create<FadingButton>();
    const Ref<vec::TextField> label = addLabel(*button, text, BUTTON_FONT_SIZE);
    // The label has been sized to its text; auto sizing ends here so that the fixed row height can
    // hold.
    label->setAutoSize(vec::AutoSize::None);
    label->setHeight(trunc32(rowStep - gap));
    setColors(*label, 0x000000, color);
    // Every third button opens a new column to the right of all that is in the group; the others
    // take the x of the button above them. The width must be read before the new button is added.
    if (count > 0)
        button->setX(row == 0 ? trunc32(group.width() + gap) : group.getChildAt(count - 1)->x());
    button->setY(trunc32(TOP_MARGIN + row * rowStep));
    button->onClick.addHandler(handler);
    group.addChild(button);
    return label;
}

} // namespace

int PanelHeaderView::baseHeight()
{
    return trunc32(BASE_HEIGHT * LogSettings::headerScaleY);
}

void PanelHeaderView::init()
{
    setFilters({vec::DropShadowFilter{.distance = 1, .angle = 90, .blurX = 0, .blurY = 8, .strength = 0.8}});
    // The order of these calls is the order from left to right. The search field has to come last
    // because it fills the rest of the header, and showLibraryLook() needs the labels and the
    // filter group to exist.
    addLogLibSwitcher();
    addFilterButtons();
    addActionButtons();
    _customButtons = addGroup();
    addSearchField();
    showLibraryLook(false);
}

Ref<vec::Sprite> PanelHeaderView::addGroup()
{
    const auto group = create<vec::Sprite>();
    addChild(group);
    return group;
}

void PanelHeaderView::addLogLibSwitcher()
{
    const Ref<vec::Sprite> switcher = addGroup();
    _logWord = addLabel(*switcher, "LOG", SWITCH_FONT_SIZE);
    _libWord = addLabel(*switcher, "LIB", SWITCH_FONT_SIZE);
    _libWord->setY(_logWord->height());
    switcher->setY(trunc32((baseHeight() - switcher->height()) / 2));
    switcher->setButtonMode(true);
    // A click on either word counts as a click on the whole switch.
    switcher->setMouseChildren(false);
    switcher->onMouse(vec::Mouse::Click).addHandler({this, [this] { onSwitchLog.send(); }});
}

void PanelHeaderView::addFilterButtons()
{
    _filterButtons = addGroup();
    for (const auto& [key, type] : _logger.logTypes()) {
        // Library entries have a list of their own, which the filters do not touch.
        if (key == LogType::LIBRARY)
            continue;
        // The click handler below keeps a reference to this entry, so entries must not be removed
        // or moved while the buttons exist.
        FilterData& filter = _filterData[key] = {type};
        const Ref<vec::TextField> label = addToColumns(*_filterButtons, " " + type.title + " ", type.color, {});
        // A bare pointer is enough for the label: it is a child of the very button that carries
        // the handler.
        const auto toggleFilterState = [this, &filter, face = label.get()] {
            filter.isEnabled = !filter.isEnabled;
            // An enabled type shows black on its own colour, a disabled one grey on the header's
            // background. The state is changed before the signal goes out, since listeners read it
            // from filterData().
            filter.isEnabled ? setColors(*face, 0x000000, filter.type.color)
                             : setColors(*face, OFF_TEXT_COLOR, BACKGROUND_COLOR);
            onFiltersChanged.send();
        };
        label->parent()->onMouse(vec::Mouse::Click).addHandler({this, toggleFilterState});
    }
}

void PanelHeaderView::addActionButtons()
{
    vec::Sprite& group = *addGroup();
    addToColumns(group, " close ", ACTION_COLOR, [] { AppSYS::toggleLog(); });
    // Copies the whole general log, whichever list is showing and whatever the filters hide.
    addToColumns(group, " copy ", ACTION_COLOR,
                 {this, [this] { ClipboardUtil::setText(SaveLogHelper::getFullLog(_logger)); }});
    addToColumns(group, " save ", ACTION_COLOR, {this, [this] { onSave.send(); }});
}

void PanelHeaderView::addSearchField()
{
    vec::Sprite& group = *addGroup();
    const Ref<vec::TextField> caption = addLabel(group, "search", BUTTON_FONT_SIZE);
    setColors(*caption, OFF_TEXT_COLOR, BACKGROUND_COLOR);
    caption->setSelectable(false);
    caption->setY(TOP_MARGIN);

    _searchField = addLabel(group, "", BUTTON_FONT_SIZE);
    setColors(*_searchField, 0xEEEEEE, SEARCH_COLOR);
    _searchField->setName("search");
    // The width is set by layOutGroups() and must not follow the text.
    _searchField->setAutoSize(vec::AutoSize::None);
    _searchField->setType(vec::TextFieldType::Input);
    _searchField->setY(TOP_MARGIN + caption->height());
    _searchField->setHeight(caption->height());
    _searchField->onKeyDown.addHandler({this, [this](const vec::KeyboardEvent& event) {
                                            if (event.key == runtime::Key::Enter)
                                                onSearch.send(_searchField->text());
                                        }});
}

void PanelHeaderView::addButton(const std::string& label, const Handler<>& handler)
{
    addToColumns(*_customButtons, label, CUSTOM_COLOR, handler);
    // A new column widens the custom group, so the search field has to move right and shrink.
    layOutGroups();
}

void PanelHeaderView::showLibraryLook(bool isLibrary)
{
    setColors(isLibrary ? *_libWord : *_logWord, 0x222222, 0xDDDDDD);
    setColors(isLibrary ? *_logWord : *_libWord, 0xEEEEEE, BACKGROUND_COLOR);
    // Hiding the group does not lay out the others again, so they keep their places when the log
    // is switched.
    _filterButtons->setVisible(!isLibrary);
}

void PanelHeaderView::setLayout(double width)
{
    // Kept for addButton(), which lays out the groups again without being given a width.
    _headerWidth = width;
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, width, baseHeight());
    layOutGroups();
}

void PanelHeaderView::layOutGroups()
{
    const double gap = GROUP_GAP * LogSettings::headerScaleX;
    double x = gap;
    for (const Ref<vec::DisplayObject>& group : children()) {
        group->setX(trunc32(x));
        x += group->width() + gap;
    }
    // The field's group is last, so its x is where the free space begins: with a width of 800, a
    // gap of 10 and the group at 500, the field gets 290. A header that is too narrow gives 0
    // instead of a negative width.
    _searchField->setWidth(std::max(0.0, _headerWidth - gap - _searchField->parent()->x()));
}

} // namespace mq
