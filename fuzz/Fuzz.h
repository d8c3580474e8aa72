#pragma once

#include "platform/core/Bytes.h"

#include <string>

/// What each file in targets/ defines. Refusing an input with an Error is fine; a crash, a hang, any other exception
/// and a broken expect() are findings.
namespace mq::fuzz {

/// Well-formed inputs for the mutations to start from.
std::vector<Bytes> seeds();
void consume(ByteView input);
/// libFuzzer's flags for this target, before those of the command line, which can override them. A target that
/// needs some defines this; the others have none.
std::vector<std::string> flags();

void expect(bool condition, const char* what);

} // namespace mq::fuzz
