/*
 * Keeps the ring in order of time by lifting off later entries and putting them back above the new
 * one.
 */
#include "util/log/Log.h"

namespace mq {

void Log::push(Ref<Note> note)
{
    // The id decides between equal stamps.
    const auto order = [](const Ref<Note>& entry) { return std::pair(entry->stamp(), entry->id()); };
    std::vector<Ref<Note>> later;
    while (!_stack.isEmpty() && order(_stack.lastElement()) > order(note))
        later.push_back(_stack.pop());
    _stack.push(std::move(note));
    for (; !later.empty(); later.pop_back())
        _stack.push(std::move(later.back()));
}

} // namespace mq
