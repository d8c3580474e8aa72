#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct ClanMember;

/// One member of a clan on a plate: the place, the level, the name with the rank under it, and the rating. A subclass
/// adds what goes at the right end.
class BaseMemberItem : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1044;
    static constexpr int HEIGHT = 140;

    const Ref<ClanMember>& member() const { return _member; }

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

protected:
    explicit BaseMemberItem(Ref<gpu::Texture> levelIcon) : _levelIcon(std::move(levelIcon)) {}

    void init() override;
    /// Draws the labels through the parts' layers and into their atlas; empty ones draw them in place.
    void setParts(const ChatParts& parts);
    void show(Ref<ClanMember> member, int place, const Ref<gpu::Texture>& plate);
    /// Where the rating ends on the right.
    virtual int ratingRight() const = 0;

    /// Labels that follow setParts().
    Ref<display::NativeTextArea> addText(int size, std::uint32_t color, bool outlined);
    Ref<display::BitmapTextArea> addDigits();

    ChatParts _parts;
    Ref<display::NativeTextArea> _rating;
    Ref<gpu::Image> _cup;
    Ref<gpu::Image> _bg;

private:
    void layOut();

    Ref<gpu::Texture> _levelIcon;
    Ref<ClanMember> _member;
    std::vector<Ref<display::NativeTextArea>> _texts;
    std::vector<Ref<display::BitmapTextArea>> _digits;
    Ref<gpu::Image> _plate;
    Ref<display::BitmapTextArea> _place;
    Ref<gpu::Image> _levelBadge;
    Ref<display::BitmapTextArea> _level;
    Ref<display::NativeTextArea> _name;
    Ref<display::NativeTextArea> _rank;
};

} // namespace mq::game
