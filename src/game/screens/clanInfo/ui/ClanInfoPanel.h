#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class ClanData;
class CustomButton;

/// The card of one clan: its badge, name, description and figures, and what the player may do with it.
class ClanInfoPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// The join or leave button was tapped while it still told the truth about the player's clan.
    Signal onJoinLeaveClick;
    Signal onSettingsClick;
    Signal onMailClick;

    explicit ClanInfoPanel(const ChatParts& parts) : _parts(parts) {}

    void load(Ref<ClanData> clan);
    /// Only the buttons, which follow the player's clan.
    void update(const Ref<ClanData>& clan);
    void setButtons();
    /// The player's clan, which this card shows, has new settings.
    void changeSettings(bool iconChanged);

    const Ref<ClanData>& clan() const { return _clan; }
    const Ref<TextFieldButton>& joinLeaveButton() const { return _joinLeave; }
    const Ref<CustomButton>& settingsButton() const { return _settings; }
    const Ref<CustomButton>& mailButton() const { return _mail; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    /// How the player stands to the shown clan.
    enum class Standing { Member, InOtherClan, Outsider };

    struct Row {
        Ref<display::NativeTextArea> title;
        Ref<display::NativeTextArea> value;
        Ref<gpu::Image> line;
    };

    void init() override;
    Row addRow(std::string_view key, std::uint32_t color);
    void setType(bool isPrivate);
    void setBadge(int icon);
    void layOut();
    Standing standing() const;
    bool canJoin() const;
    void onJoinLeave();

    ChatParts _parts;
    Ref<ClanData> _clan;
    /// What the buttons were last set for.
    Standing _shownStanding = Standing::Outsider;

    Ref<gpu::Image> _bg;
    Ref<gpu::Image> _titleBg;
    Ref<display::NativeTextArea> _title;
    Ref<gpu::Image> _badge;
    Ref<display::NativeTextArea> _count;
    Ref<display::NativeTextArea> _name;
    Ref<display::NativeTextArea> _description;
    std::vector<Row> _rows;
    Ref<CustomButton> _settings;
    Ref<CustomButton> _mail;
    Ref<TextFieldButton> _joinLeave;
};

} // namespace mq::game
