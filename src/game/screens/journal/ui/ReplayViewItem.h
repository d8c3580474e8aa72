#pragma once

#include "game/data/ShortReplay.h"
#include "game/screens/clan/chat/ChatParts.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class ReplayTVCardsPanel;

/// One of the player's own battles in the journal: both sides with their decks, the score, the rating won or lost,
/// and the buttons that watch it and share it with the clan.
class ReplayViewItem final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1050;

    /// The list's shared layers, in the order of the constructor's arguments: labels, card pictures, card frames, clan
    /// badges.
    ReplayViewItem(Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                   Ref<gpu::RenderLayer> cardContentLayer, Ref<gpu::RenderLayer> clanIconLayer,
                   Ref<display::TextureCache> cache);

    void load(Ref<ShortReplay> replay);
    const Ref<ShortReplay>& replay() const { return _replay; }

    /// Share shows only in a clan, and is disabled for a while after each share.
    void checkVisibleShareButon();
    void checkEnabledShareButon();

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override;

private:
    struct Side {
        Ref<gpu::Image> clanIcon;
        Ref<display::NativeTextArea> name;
        Ref<display::NativeTextArea> clanTitle;
        Ref<ReplayTVCardsPanel> deck;
    };

    void init() override;
    void loadSide(Side& side, const ReplayPlayerInfo& player, bool left);
    void onWatch();
    void onShare();
    void onShareAnswer(bool confirmed, const std::string& text);

    ChatParts _parts;
    Ref<gpu::RenderLayer> _cardLayer;
    Ref<gpu::RenderLayer> _cardContentLayer;
    Ref<gpu::RenderLayer> _clanIconLayer;
    Ref<ShortReplay> _replay;

    Ref<gpu::Image> _bg;
    std::array<Side, 2> _sides;
    Ref<gpu::Image> _scorePlate;
    Ref<display::BitmapTextArea> _score;
    Ref<gpu::Image> _rateIcon;
    Ref<display::NativeTextArea> _rateDiff;
    Ref<CustomButton> _watch;
    Ref<CustomButton> _share;
};

/// "+25" for a gain; a loss or no change stands without a sign of its own making.
std::string rateDiffText(int rateDiff);

} // namespace mq::game
