#pragma once

#include "util/log/LazyStack.h"
#include "util/log/Note.h"

namespace mq {

/// A ring of entries in order of time. When it is full, the oldest entry makes room.
class Log {
public:
    using Stack = LazyStack<Ref<Note>>;

    Log(int width, int depth) : _stack(width, depth) {}

    /// An entry that was made earlier than the newest ones goes in before them.
    void push(Ref<Note> note);

    /// A live view: the entries oldest first, then empty slots.
    Stack::DataVector getNotesVector() const { return _stack.getDataVector(); }
    /// -1 while the log is empty.
    int indexOfLastNote() const { return _stack.maxElementIndex(); }
    const Stack& stack() const { return _stack; }

private:
    Stack _stack;
};

} // namespace mq
