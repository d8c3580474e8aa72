#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct UserData;
struct ButtonSkin;
class TextFieldButton;

/// The head of a profile: name and level, clan, rank and rating, the arena, and what the viewer may do about the shown
/// player's place in the clan.
class PlayerScreenInfoBlock final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    explicit PlayerScreenInfoBlock(const ScreenLabels& labels) : _labels(labels) {}

    /// Keeps the record, which the rank actions change.
    void load(Ref<UserData> user);
    void loadName(const std::string& name);
    /// The icon of the local player's clan, whose badge has changed.
    void reloadPlayerClanImg();

    const Ref<TextFieldButton>& promoteButton() const { return _promote; }
    const Ref<TextFieldButton>& demoteButton() const { return _demote; }
    const Ref<TextFieldButton>& expelButton() const { return _expel; }
    const Ref<TextFieldButton>& clanButton() const { return _clan; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    Ref<TextFieldButton> addButton(std::string_view key, const ButtonSkin& skin,
                                   void (PlayerScreenInfoBlock::*onClick)());
    void showClan();
    void showArena();
    void setButtons();
    void layOut();

    void onPromoteClick();
    void onLowerClick();
    void onExpelClick();
    void onClanClick();
    void promote();

    ScreenLabels _labels;
    Ref<UserData> _user;

    Ref<gpu::Image> _nameBox;
    Ref<gpu::Image> _levelIcon;
    Ref<display::NativeTextArea> _level;
    Ref<display::NativeTextArea> _name;
    Ref<gpu::Image> _clanBox;
    Ref<gpu::Image> _clanIcon;
    Ref<display::NativeTextArea> _clanTitle;
    Ref<display::NativeTextArea> _rank;
    Ref<gpu::Image> _rateIcon;
    Ref<display::NativeTextArea> _rate;
    Ref<TextFieldButton> _promote;
    Ref<TextFieldButton> _demote;
    Ref<TextFieldButton> _expel;
    Ref<TextFieldButton> _clan;
    Ref<gpu::Image> _arena;
    Ref<display::NativeTextArea> _arenaName;
};

} // namespace mq::game
