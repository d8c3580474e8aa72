#pragma once

#include "game/model/BattleType.h"
#include "game/screens/battle/hud/HudLabels.h"
#include "platform/gpu/Image.h"

namespace mq::game {

/// A player's name, clan and rating: the opponent's in a battle, the player's own on the main screen.
class UserInfoPanel final : public gpu::Sprite {
public:
    static constexpr int DEFAULT_NAME_SIZE = 52;
    static constexpr int DEFAULT_NAME_WIDTH = 500;

    /// In the kinds of battle that are fought against the computer, only the name shows.
    void load(const std::string& name, const std::string& clanTitle, int clanIcon, int rating,
              std::optional<BattleType> type = {});
    void loadName(const std::string& name);
    void checkNameSize();
    /// The widest that the name may be drawn, in design units; a longer name is drawn smaller.
    void setNameWidth(int width);

    // These three are about the local player. Call updateContentPosition() afterwards.
    void setPlayerJoinedClan();
    void setPlayerLeaveClan() { loadClanInfo({}, 0); }
    void loadPlayerClanImg();

    void updateContentPosition();

    bool isLoaded() const { return _isLoaded; }
    /// All that is shown stays until the next load.
    void clear() { _isLoaded = false; }

    const Ref<display::NativeTextArea>& nameTF() const { return _nameTF; }

private:
    void init() override;
    void loadClanInfo(const std::string& title, int iconId);
    void showClanIcon(int iconId);

    Ref<display::NativeTextArea> _nameTF;
    /// Holds all but the name.
    Ref<gpu::Sprite> _details;
    Ref<gpu::Image> _clanIcon;
    Ref<display::NativeTextArea> _clanTF;
    Ref<gpu::Image> _rateIcon;
    Ref<display::NativeTextArea> _rateTF;
    int _nameWidth = DEFAULT_NAME_WIDTH;
    bool _isLoaded = false;
};

} // namespace mq::game
