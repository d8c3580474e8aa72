#pragma once

#include "game/logicServer/math/RandomInstance.h"

namespace mq::server {

/// The source of drops, decks and seeds. The battle's generator serves, so that one seed repeats a whole run.
struct Random : battle::RandomInstance {
    static constexpr int MAX_SEED = 2147483646;

    explicit Random(int firstSeed) { seed = firstSeed; }

    /// Both ends are included.
    int getInt(int min, int max) { return trunc32(std::floor(getNumberBetween(min, max + 1.0))); }
    /// A seed for another generator. Its own next number would make that one repeat this one's draws.
    int getSeed() { return 1 + trunc32(std::fmod(getNumber() * getNumber() * 0x1p52, MAX_SEED)); }
};

} // namespace mq::server
