#pragma once

#include "util/log/ILogger.h"
#include "util/log/LogProcessor.h"

namespace mq::test {

/// The entries of the general log whose text contains `part`, oldest first.
inline std::vector<Ref<Note>> loggedNotes(std::string_view part)
{
    const Log& log = logger().processor().generalLog();
    const auto notes = log.getNotesVector();
    std::vector<Ref<Note>> found;
    for (int index = 0; index <= log.indexOfLastNote(); ++index) {
        if (notes[index]->text().find(part) != std::string::npos)
            found.push_back(notes[index]);
    }
    return found;
}

} // namespace mq::test
