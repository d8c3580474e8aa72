/*
 * Builds the row of one log entry and supplies its data. init() turns the note into a RowLook and
 * picks a container row if there is content to open, a plain one otherwise. The container calls
 * back into readTree() when it opens and into relayout() when its height changes, which reuses the
 * width that setLayout() stored.
 */
#include "util/log/viewer/PanelNoteViewModel.h"

#include "platform/core/Numbers.h"
#include "util/log/SaveLogHelper.h"

namespace mq {

namespace {

std::string titleOf(const Note& note)
{
    if (!note.text().empty())
        return note.text();
    const Value& errorName = note.error()["name"];
    return errorName.truthy() ? errorName.toString() : "<EMPTY_TITLE>";
}

// Lightens even slots and darkens odd ones by 3.5 percent, channel by channel: 0x40 becomes 66 or
// 61. The cap at 255 keeps a bright channel from spilling into its neighbour.
std::uint32_t striped(std::uint32_t color, int index)
{
    const double factor = index % 2 == 0 ? 1.035 : 0.965;
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0})
        result |= std::min(0xFF, trunc32((color >> shift & 0xFF) * factor)) << shift;
    return result;
}

} // namespace

PanelNoteViewModel::PanelNoteViewModel(int index, Ref<Note> note, const std::map<int, LogType>& logTypes)
    : _index(index), _note(std::move(note)), _logTypes(logTypes)
{
}

void PanelNoteViewModel::init()
{
    const RowLook look{SaveLogHelper::formatStamp(_note->stamp()), type().inTextTitle + titleOf(*_note), type().color,
                       0, striped(type().bgColor, _index)};
    if (_note->isHaveContent()) {
        const PanelNoteContainerView::Source source{
            {this, &PanelNoteViewModel::readTree},
            {this, [this](std::string& text) { text = SaveLogHelper::noteToString(_note, _logTypes); }}};
        _view = create<PanelNoteContainerView>(look, source, Handler<>(this, &PanelNoteViewModel::relayout));
    } else {
        _view = create<PanelNoteView>(look);
    }
    addChild(_view);
}

void PanelNoteViewModel::setLayout(double width)
{
    if (std::exchange(_width, width) != width)
        relayout();
}

void PanelNoteViewModel::readTree(Value& tree) const
{
    const Value& error = _note->error();
    const Value& content = _note->unpackedContent();
    // With both present the content sits one level deeper, under CONTENT_TITLE, which Searcher
    // likewise puts first in its names.
    if (error.hasValue() && content.hasValue())
        tree = Value::object({{ERROR_TITLE, error}, {CONTENT_TITLE, content}});
    else
        tree = error.hasValue() ? error : content;
}

} // namespace mq
