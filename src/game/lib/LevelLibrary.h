#pragma once

#include "game/lib/ILibrary.h"

namespace mq::game {

/// The experience that each player level takes.
class LevelLibrary final : public SharedLibrary<LevelLibrary>, public ILibrary {
public:
    explicit LevelLibrary(std::string name) : _name(std::move(name)) {}

    const std::string& name() const override { return _name; }
    void load(const DataProxy& data) override;

    /// Entry L + 1 takes a player from level L to the next; experience counts from zero at each level.
    const std::vector<int>& levels() const { return _levels; }

private:
    std::string _name;
    std::vector<int> _levels;
};

} // namespace mq::game
