#pragma once

#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"

namespace mq::display {
class MiniButton;
}

namespace mq::game {

/// A developer's panel of cheats over the whole game: money, rating and experience from the server's developer
/// requests, the tutorial skipped, a battle's report and data, and the log sent away. While it is open the game takes
/// no touches.
class DebugMenu final : public vec::Sprite {
public:
    /// Puts itself on that stage.
    explicit DebugMenu(vec::DisplayObjectContainer& stage);

    /// The name of the quick log upload: "RND_" and six hexadecimal digits, new for every menu.
    const std::string& rndName() const { return _rndName; }
    /// What "-100 rating" sends: the change that takes the rating down by 100, but not below 0.
    static int ratingDrop(int rating);
    const std::vector<Ref<display::MiniButton>>& buttons() const { return _buttons; }

private:
    void init() override;
    void addButton(const std::string& label, const Handler<>& onClick);
    void layOut();
    void close();

    void addRating(int delta);
    void syncReport();
    void saveBattleData();
    void askForLogName();

    vec::DisplayObjectContainer& _stage;
    std::string _rndName;
    std::vector<Ref<display::MiniButton>> _buttons;
    Ref<vec::Shape> _background;
};

} // namespace mq::game
