#pragma once

#include "platform/core/Numbers.h"

#include <optional>

namespace mq::battle {

/// Keeps the nearest of the candidates offered to it. On a tie the earlier one stays, as everywhere in the rules.
template <class Candidate> struct Nearest {
    std::optional<Candidate> best;
    double distance = Infinity;

    void offer(const Candidate& candidate, double candidateDistance)
    {
        if (candidateDistance < distance) {
            best = candidate;
            distance = candidateDistance;
        }
    }
};

} // namespace mq::battle
