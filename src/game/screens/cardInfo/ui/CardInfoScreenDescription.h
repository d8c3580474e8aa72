#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Handler.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

class CardContainer;
class CardData;

/// The upper block of the card info: name, level, rarity, type and description, on the colour of the rarity.
class CardInfoScreenDescription final : public gpu::Sprite {
public:
    static constexpr int BG_WIDTH = 1526;
    static constexpr int DESCRIPTION_WIDTH = 630;
    static constexpr int DESCRIPTION_HEIGHT = 230;

    explicit CardInfoScreenDescription(ScreenLabels labels = {}) : _labels(std::move(labels)) {}

    void load(const CardData& card, const Handler<>& onDone = {});
    /// Also places the picture, which is no child of the block, in the block's coordinates.
    void updateContentPosition(const Ref<CardContainer>& picture);

private:
    using Label = Ref<display::NativeTextArea>;

    /// A grey caption over a value.
    struct Fact {
        Label caption;
        Label value;
    };

    void init() override;
    Label addPlainLabel(const std::string& text, int size, std::uint32_t color);
    Fact addFact(const std::string& caption);
    void placeFact(const Fact& fact, double centreX);

    ScreenLabels _labels;
    Ref<gpu::Image> _backing;
    Ref<gpu::Image> _rarityBg;
    Ref<gpu::Image> _strip;
    Label _name;
    Label _level;
    Fact _rarity;
    Fact _type;
    Label _description;
};

} // namespace mq::game
