#pragma once

#include "platform/gpu/Sprite.h"

#include <map>

namespace mq::display {
class HitArea;
class NativeTextArea;
class TBFastArmature;
} // namespace mq::display

namespace mq::game {

struct EnterFrameEvent;

/// Covers the screen with a loading sign and swallows every touch until each block has been released
/// (`GameSYS::blockArea`).
class BlockArea final : public gpu::Sprite {
public:
    void onResize(int width, int height);

    void block(const std::string& reason = {});
    /// Takes the reason that the block was given. A release without a block throws.
    void unBlock(const std::string& reason = {});

private:
    void init() override;
    void createLoader();
    void advanceLoader(const EnterFrameEvent& event);
    void layOut();

    Ref<display::HitArea> _hitArea;
    Ref<display::NativeTextArea> _label;
    Ref<display::TBFastArmature> _loader;
    /// All blocks in force, and those of them that have a reason.
    int _stack = 0;
    std::map<std::string, int> _blockStack;
};

} // namespace mq::game
