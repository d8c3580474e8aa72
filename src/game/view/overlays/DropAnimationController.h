#pragma once

#include "platform/gpu/Sprite.h"
#include "util/layout/LayoutGroup.h"

#include <array>

namespace mq::skeletal {
class Armature;
}

namespace mq::game {

class Audio;
struct BaseDropItem;
struct EnterFrameEvent;
struct PromiseArrayItem;

/// Plays the short "+50" animations of rewards just received (`GameSYS::dropAnimController`).
class DropAnimationController final : public Object {
public:
    /// The first two are the currencies' ids.
    static constexpr int GOLD = 1;
    static constexpr int CRYSTAL = 2;
    static constexpr int EXPERIENCE = 3;

    explicit DropAnimationController(Ref<gpu::Sprite> layer) : _layer(std::move(layer)) {}

    void onResize(int width, int height);

    /// The animations of one group stand in one row.
    void showAnim(int kind, int value, LayoutGroup group = {});
    /// These show one row, and pass over what is neither currency nor experience.
    void loadPromise(const Ref<PromiseArrayItem>& promises);
    void loadDrop(const Ref<BaseDropItem>& drop);

private:
    /// The running animations of one kind, which stand one below the other.
    struct Stack {
        std::vector<Ref<skeletal::Armature>> running;
        int place = 0;
    };

    void init() override;
    void advance(const EnterFrameEvent& event);
    void onAnimationComplete(skeletal::Armature& armature);

    Ref<gpu::Sprite> _layer;
    Rectangle _screen;
    std::array<Stack, 3> _stacks;
    Ref<Audio> _moneySound;
};

} // namespace mq::game
