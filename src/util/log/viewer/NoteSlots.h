#pragma once

#include "util/log/Log.h"
#include "util/log/Note.h"

#include <vector>

namespace mq {

/// The entries that a list shows, oldest first: a live view of a log, or a fixed selection.
class NoteSlots {
public:
    NoteSlots() = default;
    explicit NoteSlots(const Log& log) : _log(&log) {}
    explicit NoteSlots(std::vector<Ref<Note>> notes) : _notes(std::move(notes)) {}

    int size() const { return _log ? _log->indexOfLastNote() + 1 : static_cast<int>(_notes.size()); }
    /// None outside the list.
    Ref<Note> operator[](int slot) const
    {
        if (slot < 0 || slot >= size())
            return nullptr;
        return _log ? _log->getNotesVector()[slot] : _notes[slot];
    }

private:
    const Log* _log = nullptr;
    std::vector<Ref<Note>> _notes;
};

} // namespace mq
