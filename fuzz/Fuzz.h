#pragma once

#include "platform/core/Bytes.h"

/// What each file in targets/ defines. Refusing an input with an Error is fine; a crash, a hang, any other exception
/// and a broken expect() are findings.
namespace mq::fuzz {

/// Well-formed inputs for the mutations to start from.
std::vector<Bytes> seeds();
void consume(ByteView input);

void expect(bool condition, const char* what);

} // namespace mq::fuzz
