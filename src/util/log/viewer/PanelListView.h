#pragma once

#include "util/log/viewer/PanelNoteViewModel.h"

namespace mq {

/// The rows of a log, of which only those on screen exist.
///
/// The position's whole part is the slot at the top, and its fraction the share of that row that has scrolled out.
class PanelListView final : public vec::Sprite {
public:
    PanelListView(NoteSlots notes, const std::map<int, LogType>& logTypes);

    void setLayout(double width, double height);
    /// Call it once a frame.
    void draw();

    /// The entry at the top stays there if the new entries have it.
    void setNotes(NoteSlots notes);
    double position() const { return _position; }
    void setPosition(double position);
    int maxPosition() const { return _notes.size(); }

    /// By that many lines; negative is up.
    void moveBy(int lines);
    int linesPerHalfPage() const;
    void scrollToEnd();

    /// From the top row on. A hit is opened, marked and brought to the top.
    Searcher::Kind startSearch(const std::string& pattern, SearchOptions options);
    Searcher::Kind continueSearch();

    /// From top to bottom.
    const std::vector<Ref<PanelNoteViewModel>>& drawnRows() const { return _drawn; }

private:
    /// None for an empty slot.
    Ref<PanelNoteViewModel> holderAt(int slot);
    double rowHeightAt(int slot);
    Searcher::Kind expandFindedItem();

    NoteSlots _notes;
    const std::map<int, LogType>& _logTypes;
    double _position = 0;
    double _listWidth = 0;
    double _listHeight = 0;
    /// Kept after they have scrolled away, so that open entries stay open.
    std::map<int, Ref<PanelNoteViewModel>> _noteViewModels;
    std::vector<Ref<PanelNoteViewModel>> _drawn;

    Searcher _searcher;
    Ref<vec::Shape> _highlight = create<vec::Shape>();
    Weak<PanelNoteContainerView> _lastFindedParentItem;
};

} // namespace mq
