#pragma once

#include "platform/gpu/DisplayObjectContainer.h"

#include <gmock/gmock.h>

namespace mq::test {

/// How the pieces of a screen stand, for telling whether a transition has left them as the screen lays them out.
struct PieceState {
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 0;
    double scaleY = 0;
    double alpha = 0;
    bool visible = false;
    const void* parent = nullptr;

    bool operator==(const PieceState&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PieceState& piece)
    {
        return out << piece.name << " at " << piece.x << ", " << piece.y << " scale " << piece.scaleX << " x "
                   << piece.scaleY << " alpha " << piece.alpha << (piece.visible ? "" : " hidden") << " in "
                   << piece.parent;
    }
};

using NamedPieces = std::vector<std::pair<std::string, Ref<gpu::DisplayObject>>>;

/// An absent piece counts as one that stands nowhere.
inline std::vector<PieceState> statesOf(const NamedPieces& pieces)
{
    std::vector<PieceState> states;
    for (const auto& [name, piece] : pieces) {
        if (!piece) {
            states.push_back({name});
            continue;
        }
        states.push_back({name, piece->x(), piece->y(), piece->scaleX(), piece->scaleY(), piece->alpha(),
                          piece->visible(), piece->parent()});
    }
    return states;
}

} // namespace mq::test
