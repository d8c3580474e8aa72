/*
 * Shows a list of entries whose rows differ in height, creating rows only as they are needed. The
 * scroll position is a slot number plus the share of that row already scrolled out, so 7.25 means
 * that a quarter of row 7 is above the top edge. Scrolling and searching set this position, and
 * draw() turns it into pixels and swaps rows in and out. Rows come from holderAt(), which keeps
 * them by slot so that their state survives scrolling.
 */
#include "util/log/viewer/PanelListView.h"

#include "platform/core/Text.h"
#include "util/log/viewer/LogSettings.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {

constexpr std::uint32_t BACKGROUND_COLOR = 0x333333;
constexpr std::size_t MAX_KEPT_ROWS = 4096;
/// A row that has scrolled out this far no longer counts as the one at the top.
constexpr double ANCHOR_SHARE = 0.75;
/// Keeps rounding from leaving the position a hair short of a row.
constexpr double PIXEL_EPSILON = 1e-6;

} // namespace

PanelListView::PanelListView(NoteSlots notes, const std::map<int, LogType>& logTypes)
    : _notes(std::move(notes)), _logTypes(logTypes)
{
}

void PanelListView::setLayout(double width, double height)
{
    _listWidth = width;
    _listHeight = height;
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, width, height);
}

Ref<PanelNoteViewModel> PanelListView::holderAt(int slot)
{
    const Ref<Note> note = _notes[slot];
    if (!note)
        return nullptr;
    // Makes room by dropping the kept row farthest from the wanted one, at one end of the range.
    // With rows 100 to 4195 kept and slot 4200 wanted, 4100 is more than -5, so row 100 goes.
    if (_noteViewModels.size() >= MAX_KEPT_ROWS) {
        const auto first = _noteViewModels.begin();
        const auto last = std::prev(_noteViewModels.end());
        _noteViewModels.erase(slot - first->first > last->first - slot ? first : last);
    }
    Ref<PanelNoteViewModel>& holder = _noteViewModels[slot];
    // A slot can come to hold another entry, after setNotes() or when the log replaces one, so the
    // kept row is only reused if the ids match.
    if (!holder || holder->noteId() != note->id())
        holder = create<PanelNoteViewModel>(slot, note, _logTypes);
    // The list's setLayout() does not touch the rows; they take on a new width here.
    holder->setLayout(_listWidth);
    return holder;
}

double PanelListView::rowHeightAt(int slot)
{
    const Ref<PanelNoteViewModel> holder = holderAt(slot);
    // An empty slot counts as one line, which gives moveBy() a height to work with.
    return holder ? holder->rowHeight() : LogSettings::lineHeight();
}

void PanelListView::draw()
{
    // Limits the position again, because the list may have changed since it was set.
    setPosition(_position);
    const std::vector<Ref<PanelNoteViewModel>> before = std::exchange(_drawn, {});
    int slot = trunc32(_position);
    // Starts above the top edge by the part scrolled out: position 7.25 with a row 40 high gives y
    // = -10.
    for (double y = (slot - _position) * rowHeightAt(slot); y < _listHeight && slot < maxPosition(); ++slot) {
        const Ref<PanelNoteViewModel> holder = holderAt(slot);
        holder->setY(std::round(y));
        holder->draw(_listHeight);
        if (!holder->parent())
            addChild(holder);
        _drawn.push_back(holder);
        y += holder->rowHeight();
    }
    // Only rows that were not drawn again are taken out; the others stay children throughout.
    for (const Ref<PanelNoteViewModel>& holder : before)
        if (std::ranges::count(_drawn, holder) == 0)
            removeChild(holder);
}

void PanelListView::setNotes(NoteSlots notes)
{
    // Picks the row to keep in view when the selection changes. At 7.8 row 7 is nearly gone, so
    // the second drawn row is used. If the new list lacks that entry, the view goes to the oldest
    // one.
    const bool secondIsOnTop = _position - std::floor(_position) >= ANCHOR_SHARE && _drawn.size() > 1;
    const Ref<PanelNoteViewModel> anchor = _drawn.empty() ? nullptr : _drawn[secondIsOnTop];
    _notes = std::move(notes);
    _position = 0;
    for (int slot = 0; anchor && slot < _notes.size(); ++slot)
        if (_notes[slot]->id() == anchor->noteId())
            _position = slot;
}

void PanelListView::setPosition(double position)
{
    // Written so that NaN also ends up as 0.
    _position = position > 0 ? std::min<double>(position, maxPosition()) : 0;
}

void PanelListView::moveBy(int lines)
{
    int slot = trunc32(_position);
    // Works in pixels, because rows differ in height. From 4.5, with row 4 being 40 high and lines
    // of 20, one line down gives 20 + 20 = 40: row 4 is used up and the position is 5.
    double offset = (_position - slot) * rowHeightAt(slot) + lines * LogSettings::lineHeight();
    while (offset < -PIXEL_EPSILON && slot > 0)
        offset += rowHeightAt(--slot);
    while (slot < maxPosition() && offset >= rowHeightAt(slot) - PIXEL_EPSILON)
        offset -= rowHeightAt(slot++);
    // The offset is still negative if the move went past the oldest entry; the view then stops at
    // 0.
    setPosition(slot + std::max(0.0, offset) / rowHeightAt(slot));
}

int PanelListView::linesPerHalfPage() const
{
    return trunc32(_listHeight / LogSettings::lineHeight() / 2);
}

void PanelListView::scrollToEnd()
{
    // Measured back from the end, so that rows of several lines do not push the newest entries off the screen.
    setPosition(maxPosition());
    // Goes back one line less than fit: a height of 300 with lines of 20 gives 14.
    moveBy(1 - trunc32(_listHeight / LogSettings::lineHeight()));
}

Searcher::Kind PanelListView::startSearch(const std::string& pattern, SearchOptions options)
{
    _searcher.startSearch(_notes, trunc32(_position), pattern, options);
    return expandFindedItem();
}

Searcher::Kind PanelListView::continueSearch()
{
    _searcher.continueSearch();
    return expandFindedItem();
}

Searcher::Kind PanelListView::expandFindedItem()
{
    const Searcher::Hit& hit = _searcher.findedPath();
    const Ref<PanelNoteViewModel> holder = hit.kind == Searcher::NONE ? nullptr : holderAt(hit.slot);
    if (!holder)
        return Searcher::NONE;
    // Closes the previous hit before the new one is opened. If both lie in the same entry, it is
    // opened again along the new path.
    if (_lastFindedParentItem)
        _lastFindedParentItem->collapse();
    _lastFindedParentItem = holder->view().as<PanelNoteContainerView>();

    std::vector<Ref<PanelNoteView>> path{holder->view()};
    for (const std::string& name : hit.names) {
        // A container is expanded before its nested rows are looked up by name. A name that is not
        // found is passed over, so the highlight falls on the deepest row reached.
        const Ref<PanelNoteContainerView> container = path.back().as<PanelNoteContainerView>();
        if (container)
            container->privateExpand();
        if (Ref<PanelNoteView> nested = container ? container->getNoteViewByName(name) : nullptr)
            path.push_back(std::move(nested));
    }
    // Expanding changes heights, and the row offsets and rowHeight() are read below.
    holder->relayout();

    // The entry's own row shows the type's title before its text, so a hit there is shifted. With
    // a title of 4 characters, a match at 3 of length 5 is highlighted from 7 to 11, both
    // included.
    const int first =
        hit.match.start + (hit.names.empty() ? static_cast<int>(utf8::length(holder->type().inTextTitle)) : 0);
    path.back()->setHighlight(_highlight, hit.kind, first, first + hit.match.length - 1);
    // Each y is relative to the row around it, so the sum is the hit's distance from the top of
    // the entry. A hit 60 down in an entry 120 high at slot 7 gives position 7.5.
    double top = 0;
    for (const Ref<PanelNoteView>& row : path)
        top += row->y();
    setPosition(hit.slot + top / holder->rowHeight());
    draw();
    return hit.kind;
}

} // namespace mq
