#pragma once

#include "game/data/ShortReplay.h"
#include "game/screens/clan/chat/ChatParts.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class ReplayTVCardsPanel;

/// One recorded battle in a list: both sides with their badges, names, clans and decks, the score, and the buttons
/// that watch it and share it with the clan. The journal and the replay TV add their own lines to it.
class ReplayBattleItem : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1050;

    /// The texts and the origin that tell the two lists apart.
    struct Style {
        const char* noClanKey;
        const char* watchKey;
        const char* shareKey;
        int shareFontSize;
        /// Where the game returns when the replay has ended.
        const char* origin;
    };

    /// Shared layers of the list, any of which may be empty: labels, card pictures, card frames, clan badges.
    ReplayBattleItem(const Style& style, Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                     Ref<gpu::RenderLayer> cardContentLayer, Ref<gpu::RenderLayer> clanIconLayer,
                     Ref<display::TextureCache> cache);

    virtual void load(Ref<ShortReplay> replay);
    const Ref<ShortReplay>& replay() const { return _replay; }
    const Ref<CustomButton>& shareButton() const { return _share; }

    /// Share shows only in a clan, and is disabled for a while after each share.
    void checkVisibleShareButon();
    void checkEnabledShareButon();

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override;

protected:
    void init() override;
    /// Places the score plate at `scoreTop`, the decks under it and the buttons under them.
    void layOutBattle(double scoreTop);
    /// Ends the plate below the buttons.
    void fitBackground();

    ChatParts _parts;
    Ref<ShortReplay> _replay;
    Ref<gpu::Image> _scorePlate;
    Ref<CustomButton> _watch;
    Ref<CustomButton> _share;

private:
    struct Side {
        Ref<gpu::Image> clanIcon;
        Ref<display::NativeTextArea> name;
        Ref<display::NativeTextArea> clanTitle;
        Ref<ReplayTVCardsPanel> deck;
    };

    void loadSide(Side& side, const ReplayPlayerInfo& player, bool left);
    void onWatch();
    void onShare();
    void onShareAnswer(bool confirmed, const std::string& text);

    const Style& _style;
    Ref<gpu::RenderLayer> _cardLayer;
    Ref<gpu::RenderLayer> _cardContentLayer;
    Ref<gpu::RenderLayer> _clanIconLayer;
    Ref<gpu::Image> _bg;
    std::array<Side, 2> _sides;
    Ref<display::BitmapTextArea> _score;
};

} // namespace mq::game
