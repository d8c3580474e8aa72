/*
 * Places a log list and its slider side by side, turns drags into scrolling with inertia, and
 * builds the merged head entry of the library log. The list alone holds the scroll position:
 * slider moves, drags and coasting change it there, and draw() then passes it to the slider. A
 * drag runs from beginScroll() through followDrag() to endScroll(), which leaves the rest to
 * coast() on the frames that follow. These steps share _scrollLineDelta, the lines moved since the
 * press.
 */
#include "util/log/viewer/PanelListViewModel.h"

#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "util/log/viewer/LogSettings.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {

// Share of the speed that coasting keeps from one frame to the next: 4 lines become 2.6, then
// 1.69.
constexpr double INERTION_COEF = 0.65;

} // namespace

PanelListViewModel::PanelListViewModel(const Log& log, IAbstractLogger& logger)
    : _log(log), _view(create<PanelListView>(NoteSlots(log), logger.logTypes()))
{
}

void PanelListViewModel::init()
{
    addChild(_view);
    addChild(_slider);
    _slider->onMoved.addHandler({_view, &PanelListView::setPosition});
    if (LogSettings::listScrollEnabled)
        onMouse(vec::Mouse::Down).addHandler({this, &PanelListViewModel::beginScroll});
}

void PanelListViewModel::setLayout(double width, double height)
{
    const double listWidth = width - PanelSliderView::trackWidth();
    _view->setLayout(listWidth, height);
    _slider->setLayout(height);
    // The slider starts a pointer's width inside the list, so the pointer overlaps the rows while
    // the track begins where the list ends. At scale 1 and width 400 the list gets 387, the slider
    // stands at 380 and its track covers 387 to 400.
    _slider->setX(listWidth - PanelSliderView::pointerWidth());
}

void PanelListViewModel::draw()
{
    _view->draw();
    _slider->draw(_view->position(), _view->maxPosition());
}

void PanelListViewModel::moveBy(int lines)
{
    _view->moveBy(lines);
    vec::Stage::instance().setFocus(nullptr);
}

void PanelListViewModel::applyFilters(const FilterMap& filterData)
{
    const bool isFiltered = std::ranges::any_of(filterData, [](const auto& entry) { return !entry.second.isEnabled; });
    _view->setNotes(isFiltered ? Searcher::filterNoteTypes(NoteSlots(_log), filterData) : NoteSlots(_log));
}

void PanelListViewModel::beginScroll(const vec::MouseEvent& event)
{
    _scrollBeginStamp = runtime::getTimer();
    _scrollBeginStageY = event.stagePosition.y;
    _scrollLineDelta = 0;
    // A new press stops the coasting of the last drag, which would otherwise go on changing the
    // line count just reset.
    runtime::onEnterFrame().removeHandler({this, &PanelListViewModel::coast});
    vec::Stage::instance().onMouse(vec::Mouse::Move).addHandlerIfNotExists({this, &PanelListViewModel::followDrag});
    vec::Stage::instance().onMouse(vec::Mouse::Up).addOnce({this, &PanelListViewModel::endScroll});
}

void PanelListViewModel::followDrag(const vec::MouseEvent& event)
{
    // Measured from the press, not from the last event, so rounding does not add up. With 20-pixel
    // lines, 30 pixels up give 1 and 10 pixels down give -1.
    scrollTo(trunc32(std::floor((_scrollBeginStageY - event.stagePosition.y) / LogSettings::lineHeight())));
}

void PanelListViewModel::endScroll(const vec::MouseEvent& event)
{
    vec::Stage::instance().onMouse(vec::Mouse::Move).removeHandler({this, &PanelListViewModel::followDrag});
    // A press and release within one timer tick has no speed to divide out, so no coasting starts.
    if (const std::int64_t duration = runtime::getTimer() - _scrollBeginStamp; duration > 0) {
        _inertionDelta = (_scrollBeginStageY - event.stagePosition.y) / static_cast<double>(duration);
        runtime::onEnterFrame().addHandlerIfNotExists({this, &PanelListViewModel::coast});
    }
}

void PanelListViewModel::coast()
{
    const int target = trunc32(_scrollLineDelta + _inertionDelta);
    if (target == _scrollLineDelta)
        runtime::onEnterFrame().removeHandler({this, &PanelListViewModel::coast});
    scrollTo(target);
    _inertionDelta *= INERTION_COEF;
}

void PanelListViewModel::scrollTo(int lineDelta)
{
    // Only the difference is applied: after 3 lines a delta of 5 moves by 2, and a repeated 5
    // moves nothing and leaves the focus alone.
    if (const int lines = lineDelta - std::exchange(_scrollLineDelta, lineDelta))
        moveBy(lines);
}

void PanelLibraryListViewModel::draw()
{
    const NoteSlots parts(_log);
    // Slot 0 is kept for the merged head, so part n of the log sits at n + 1, and the sizes differ
    // by one when nothing is new.
    if (std::ssize(_notes) != parts.size() + 1) {
        _notes.resize(std::max<std::size_t>(_notes.size(), 1));
        while (const Ref<Note> part = parts[static_cast<int>(_notes.size()) - 1]) {
            _notes.push_back(part);
            merge(_merged, part->unpackedContent(), part->unpackedContent());
        }
        _notes.front() = create<Note>("FULL LIBRARY", Value(), _merged, LoggerContentType::OBJECT, LogType::LIBRARY);
        _notes.front()->lock();
        view().setNotes(NoteSlots(_notes));
    }
    PanelListViewModel::draw();
}

/// Of two plain values the one received first stays. What is taken over is copied: a later merge into it must not
/// change the entry that it came from.
void PanelLibraryListViewModel::merge(Value target, const Value& source, const Value& part)
{
    // The first item decides for the whole list: items are then matched by id, whatever their
    // order, and those without a match are appended.
    if (target[0].has("id")) {
        for (const Value& item : source.items()) {
            const auto twin =
                std::ranges::find_if(target.items(), [&](const Value& own) { return own["id"] == item["id"]; });
            twin == target.items().end() ? target.push(item.clone()) : merge(*twin, item, part);
        }
        return;
    }
    std::size_t index = 0;
    for (const auto& [key, value] : branchesOf(source)) {
        const bool byIndex = target.isArray() && source.isArray();
        // The index advances only when both sides are arrays. An item pushed below lands at the
        // index just found absent, so both arrays stay in step.
        if (const Value& own = byIndex ? target[index++] : target[key]; !own.isAbsent())
            merge(own, value, part);
        else if (byIndex)
            target.push(value.clone());
        else if (target.isObject())
            target.set(key, value.clone());
        else
            logger().logError("PanelLibraryListView: impossible to merge", {}, LoggerContentType::OBJECT,
                              Value::object({{"noteContent", part}, {"prevItem", target}, {"newItem", source}}));
    }
}

} // namespace mq
