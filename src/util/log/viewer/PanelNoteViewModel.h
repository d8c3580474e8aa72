#pragma once

#include "util/log/viewer/PanelNoteView.h"

namespace mq {

/// Holds the row of one log entry. The list places these.
class PanelNoteViewModel final : public vec::Sprite {
public:
    /// `index` is the entry's slot, which stripes the background.
    PanelNoteViewModel(int index, Ref<Note> note, const std::map<int, LogType>& logTypes);

    /// Does nothing when the row already has that width.
    void setLayout(double width);
    void relayout() { _view->setLayout(_width); }
    void draw(double listHeight) { _view->draw(-y(), listHeight); }

    double rowHeight() const { return _view->rowHeight(); }
    int noteId() const { return _note->id(); }
    const LogType& type() const { return _logTypes.at(_note->noteType()); }
    const Ref<PanelNoteView>& view() const { return _view; }

private:
    void init() override;
    void readTree(Value& tree) const;

    int _index;
    Ref<Note> _note;
    const std::map<int, LogType>& _logTypes;
    Ref<PanelNoteView> _view;
    double _width = -1;
};

} // namespace mq
