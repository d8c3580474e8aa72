/*
 * Draws the rows of a log entry and opens its data into nested rows. init() builds a row from its
 * RowLook, setLayout() finds its height for a given width, and draw() keeps attached only the
 * nested rows that cross the visible band. A nested row can be a container itself, so layout and
 * drawing recurse through the tree. Opening or closing at any depth calls the same _onResized
 * handler, since the height changes all the way up to the entry.
 */
#include "util/log/viewer/PanelNoteView.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "util/ClipboardUtil.h"
#include "util/log/viewer/FadingButton.h"
#include "util/log/viewer/LogSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq {

namespace {

constexpr std::uint32_t DEFAULT_STRING1_TEXT_COLOR = 0xAAAAAA;
constexpr std::uint32_t DEFAULT_VALUE_TEXT_COLOR = 0xC9AE85;
constexpr std::uint32_t DIMMED_VALUE_TEXT_COLOR = 0x505050;
constexpr std::uint32_t NUMERIC_VALUE_TEXT_COLOR = 0xEEEEAA;
constexpr std::uint32_t NULL_NUMERIC_VALUE_TEXT_COLOR = 0x777755;
constexpr std::uint32_t TRUE_BOOL_VALUE_TEXT_COLOR = 0xAAFFAA;
constexpr std::uint32_t FALSE_BOOL_VALUE_TEXT_COLOR = 0xFFAAAA;
constexpr std::uint32_t URL_VALUE_TEXT_COLOR = 0xCCCCFF;
constexpr std::uint32_t MACROSED_STRING_VALUE_TEXT_COLOR = 0xAEEE85;
constexpr std::uint32_t ID_TEXT_COLOR = 0x5D8AA8;
constexpr std::uint32_t DIMMED_ID_TEXT_COLOR = 0x505050;
constexpr std::uint32_t HIGHLIGHT_COLOR = 0x993366;
constexpr std::uint32_t CONTENT_AREA_COLOR = 0x151515;
constexpr std::uint32_t COPY_ICON_COLOR = 0x22FF22;
constexpr std::uint32_t ICON_COLOR = 0xFFFFFF;

constexpr const char* TEXT_FONT = "Helvetica";
constexpr const char* STAMP_FONT = "Consolas";
constexpr int FONT_SIZE = 12;
constexpr int FIRST_INDENT = 30;
constexpr int DEEPER_INDENT = 20;

constexpr std::string_view URL_MARKS[] = {"://", ".com", ".ru", ".png", ".jpg", ".mqal"};

// Half a line, so that an icon fits the square that init() leaves free to the left of the label.
int iconRadius()
{
    return LogSettings::lineHeight() / 2;
}

bool isTree(const Value& value)
{
    return value.isObject() || value.isArray();
}

// The first test that fits wins, so "{host}://a" gets the colour for braces, not the one for URLs.
std::uint32_t colorOfText(std::string_view text)
{
    if (text.empty())
        return DIMMED_VALUE_TEXT_COLOR;
    if (text.find_first_of("{[") != text.npos)
        return MACROSED_STRING_VALUE_TEXT_COLOR;
    const bool isUrl =
        std::ranges::any_of(URL_MARKS, [&](std::string_view mark) { return text.find(mark) != text.npos; });
    return isUrl ? URL_VALUE_TEXT_COLOR : DEFAULT_VALUE_TEXT_COLOR;
}

std::uint32_t colorOfValue(const Value& value)
{
    if (value.isBool())
        return value.truthy() ? TRUE_BOOL_VALUE_TEXT_COLOR : FALSE_BOOL_VALUE_TEXT_COLOR;
    if (value.isNumber())
        return value == 0 ? NULL_NUMERIC_VALUE_TEXT_COLOR : NUMERIC_VALUE_TEXT_COLOR;
    return value.isString() ? colorOfText(value.toString()) : DIMMED_VALUE_TEXT_COLOR;
}

// An empty string would leave the row blank, hence the placeholder; the colour still comes from
// the value itself and is the dimmed one.
RowLook lookOfValue(std::string label, const Value& value, int depth)
{
    return {std::move(label), value == "" ? "<empty string>" : value.toString(), colorOfValue(value), depth};
}

// An array shows its count, as in [3]. An object shows its id, name and title only inside an
// array, where its key is a mere index: id 7 and name Ann give "id=7 name=Ann". Elsewhere the text
// of a filled object stays empty.
std::string summaryOf(const Value& tree, bool inArray)
{
    if (tree.isArray())
        return fmt::format("[{}]", tree.size());
    if (tree.size() == 0)
        return "{ }";
    std::string summary;
    for (const auto& [key, prefix] : {std::pair("id", "id="), std::pair("name", " name="), std::pair("title", " ;  ")})
        if (inArray && tree.has(key))
            summary += prefix + tree[key].toString();
    return summary;
}

/// Plain values first, then trees by their id; the keys decide the rest.
void orderByContainIdKey(std::vector<Value::Member>& branches, bool inArray)
{
    // Values without an id sort after those with one: 3, 12, none. Inside an array the keys count
    // as equal and the stable sort keeps the items' order; comparing index texts would put "10"
    // before "2".
    std::ranges::stable_sort(branches, {}, [inArray](const Value::Member& branch) {
        const Value& value = branch.value;
        const int id = value.has("id") ? value["id"].toInt() : std::numeric_limits<int>::max();
        return std::tuple(isTree(value), id, inArray ? std::u16string() : utf8::toUtf16(branch.key));
    });
}

} // namespace

void PanelNoteView::init()
{
    // The offset is relative to the parent row, so indents add up: a row at depth 3 stands 30 + 20
    // + 20 = 70 pixels in from the entry.
    if (_look.depth > 0)
        setX(_look.depth == 1 ? FIRST_INDENT : DEEPER_INDENT);
    _textField1 = addField(_look.label, _look.depth == 0 ? STAMP_FONT : TEXT_FONT, DEFAULT_STRING1_TEXT_COLOR,
                           LogSettings::lineHeight());
    _textField2 = addField(_look.text, TEXT_FONT, _look.textColor, _textField1->x() + _textField1->width());
    _textField2->setWordWrap(true);
    addIcons();
}

Ref<vec::TextField> PanelNoteView::addField(const std::string& text, const char* font, std::uint32_t color, double x)
{
    const auto field = create<vec::TextField>();
    field->setDefaultTextFormat({.font = font, .size = trunc32(FONT_SIZE * LogSettings::listScaleY), .color = color});
    field->setAutoSize(vec::AutoSize::Left);
    field->setText(text);
    field->setX(x);
    field->setY(1);
    addChild(field);
    return field;
}

void PanelNoteView::addIcons()
{
    const int radius = iconRadius();
    const auto dot = create<vec::Shape>();
    dot->graphics().beginFill(ICON_COLOR, 0.15);
    dot->graphics().drawCircle(radius, radius, radius / 2.0);
    addChild(dot);
}

void PanelNoteView::setLayout(double width)
{
    const int line = LogSettings::lineHeight();
    // Set before the height is read, because wrapping decides the height. A very long label still
    // leaves the text one line height of width, not zero or less.
    _textField2->setWidth(std::max<double>(width - _textField2->x(), line));
    _rowHeight = std::max<double>(line, _textField2->y() + _textField2->height());
    graphics().clear();
    graphics().beginFill(_look.background.value_or(0), _look.background ? 1 : 0);
    graphics().drawRect(0, 0, width, _rowHeight);
}

// Both indexes count characters of the chosen field, and the last one is included. The marker is
// cleared first, so it shows nothing when a boundary is not found, and it leaves the row it was in
// before.
void PanelNoteView::setHighlight(const Ref<vec::Shape>& marker, Searcher::Kind kind, int first, int last)
{
    const vec::TextField& field = kind == Searcher::KEY ? *_textField1 : *_textField2;
    const std::optional<Rectangle> from = field.getCharBoundaries(first);
    const std::optional<Rectangle> to = field.getCharBoundaries(last);
    marker->graphics().clear();
    if (from && to) {
        // A match that wraps is marked on its first line.
        const double right = to->y == from->y ? to->right() : field.width();
        marker->graphics().beginFill(HIGHLIGHT_COLOR);
        marker->graphics().drawRect(field.x() + from->x, from->y - vec::TextField::GUTTER, right - from->x,
                                    LogSettings::lineHeight());
    }
    marker->removeFromParent();
    addChildAt(marker, 0);
}

PanelNoteContainerView::PanelNoteContainerView(RowLook look, Source source, Handler<> onResized)
    : PanelNoteView(std::move(look)), _source(std::move(source)), _onResized(std::move(onResized))
{
}

// Runs from the base init() in place of the plain dot. setLayout() needs the copy icon made here,
// as it moves it to the right edge.
void PanelNoteContainerView::addIcons()
{
    _expandIcon = create<vec::Sprite>();
    _expandIcon->setButtonMode(true);
    _expandIcon->onMouse(vec::Mouse::Click).addHandler({this, &PanelNoteContainerView::expandOrCollapse});
    drawExpandIcon();
    addChild(_expandIcon);

    const auto copyIcon = create<FadingButton>();
    copyIcon->graphics().beginFill(COPY_ICON_COLOR, 0.6);
    copyIcon->graphics().drawRect(1, 1, 4 * iconRadius(), 2 * iconRadius() - 2);
    copyIcon->onClick.addHandler({this, [this] {
                                      std::string text;
                                      _source.copyText(text);
                                      ClipboardUtil::setText(text);
                                  }});
    addChild(_copyIcon = copyIcon);
}

void PanelNoteContainerView::drawExpandIcon()
{
    const double radius = iconRadius();
    vec::Graphics& ring = _expandIcon->graphics();
    ring.clear();
    ring.beginFill(0, 0);
    ring.drawRect(0, 0, 2 * radius, 2 * radius);
    ring.beginFill(ICON_COLOR, 0.75);
    ring.drawCircle(radius, radius, 0.7 * radius);
    // The second circle is a hole in the first, and its size shows the state: at radius 10 the
    // disc of 7 has a hole of 5 when open and 2 when closed.
    ring.drawCircle(radius, radius, (_isOpen ? 0.5 : 0.2) * radius);
}

void PanelNoteContainerView::expand()
{
    privateExpand();
    // The new rows have no height or place until the handler lays the entry out, so this comes
    // after they are built.
    _onResized();
}

void PanelNoteContainerView::collapse()
{
    _isOpen = false;
    drawExpandIcon();
    // The rows are dropped, not hidden: opening again builds new ones, with the nested containers
    // closed.
    for (const Ref<PanelNoteView>& row : std::exchange(_noteViews, {}))
        removeChild(row);
    _onResized();
}

void PanelNoteContainerView::privateExpand()
{
    // Opening an open row must not add its rows a second time.
    if (std::exchange(_isOpen, true))
        return;
    drawExpandIcon();
    Value tree;
    _source.tree(tree);
    if (tree.isString())
        _noteViews.push_back(create<PanelNoteView>(lookOfValue("", tree, look().depth + 1)));

    std::vector<Value::Member> branches = branchesOf(tree);
    orderByContainIdKey(branches, tree.isArray());
    // The name is the key from before the sort, for an array item its index. Searcher takes its
    // names from branchesOf() as well, so a hit can be followed down row by row.
    for (const auto& [key, value] : branches)
        _noteViews.emplace_back(createNestedRow(key, value, tree.isArray()))->setName(key);
}

// A plain value gets a plain row, a tree a container whose handlers hold their own `value`,
// because the branches in privateExpand() are gone by the time they run. _onResized is passed on
// unchanged, so a nested row has the whole entry laid out, not just its parent.
Ref<PanelNoteView> PanelNoteContainerView::createNestedRow(const std::string& key, const Value& value,
                                                           bool inArray) const
{
    const int depth = look().depth + 1;
    if (!isTree(value))
        return create<PanelNoteView>(lookOfValue(key + " :", value, depth));
    const RowLook nested{key, summaryOf(value, inArray), value.size() == 0 ? DIMMED_ID_TEXT_COLOR : ID_TEXT_COLOR,
                         depth};
    const Source source{unowned([value](Value& tree) { tree = value; }),
                        unowned([value](std::string& text) { text = toJson(value); })};
    return create<PanelNoteContainerView>(nested, source, _onResized);
}

Ref<PanelNoteView> PanelNoteContainerView::getNoteViewByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(_noteViews, [name](const auto& row) { return row->name() == name; });
    return found == _noteViews.end() ? nullptr : *found;
}

void PanelNoteContainerView::setLayout(double width)
{
    // Comes first, because it clears the drawing that the content area is added to and sets the
    // height that is raised below.
    PanelNoteView::setLayout(width);
    const double top = LogSettings::lineHeight();
    double bottom = top;
    // Each row is laid out before its height is read, as an open one includes its own nested rows.
    // With 20-pixel lines, rows of 20, 20 and 40 stand at 20, 40 and 60, and bottom ends at 100.
    for (const Ref<PanelNoteView>& row : _noteViews) {
        row->setLayout(width - row->x());
        row->setY(bottom);
        bottom += row->rowHeight();
    }
    graphics().beginFill(CONTENT_AREA_COLOR);
    graphics().drawRect(0, top, width, bottom - top);
    _rowHeight = std::max(_rowHeight, bottom);
    _copyIcon->setX(width - _copyIcon->width());
}

void PanelNoteContainerView::draw(double top, double height)
{
    for (const Ref<PanelNoteView>& row : _noteViews) {
        // A row that only touches an edge of the band is out. With top at 100, a row at 60 that is
        // 50 high ends at 110 and stays.
        if (row->y() >= top + height || row->y() + row->rowHeight() <= top) {
            removeChild(row);
            continue;
        }
        if (!row->parent())
            addChild(row);
        // The band is shifted into the nested row's own space: top 100 and y 60 give 40.
        row->draw(top - row->y(), height);
    }
}

} // namespace mq
