#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"

namespace mq::game {

class ClanTextBox;
class CustomButton;
class TextFieldButton;

/// The panels of the create and settings form. Each reads the player's clan at load(): a player without one creates a
/// clan, a leader changes its settings.

/// The clan's name, which only a new clan can be given.
class ClanSetNamePanel final : public gpu::Sprite {
public:
    static constexpr int HEIGHT = 190;

    explicit ClanSetNamePanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear() {}
    const std::string& clanName() const;
    /// The placeholder, which is no name.
    std::string gefaultName() const;

    const Ref<ClanTextBox>& nameBox() const { return _name; }

private:
    void init() override;

    const ScreenLabels _labels;
    Ref<ClanTextBox> _name;
};

/// The badge with its Change button, and the description.
class ClanDescriptionPanel final : public gpu::Sprite {
public:
    static constexpr int HEIGHT = 420;

    Signal onChangeClick;

    explicit ClanDescriptionPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear() {}
    void setClanImage(int id);
    /// After a pushed change of the settings; `isBadgeChanged` says whether the badge is new.
    void reload(bool isBadgeChanged);
    const std::string& description() const;
    int clanImageID() const { return _clanImageID; }

    const Ref<ClanTextBox>& descriptionBox() const { return _description; }

private:
    void init() override;

    const ScreenLabels _labels;
    Ref<gpu::Image> _badge;
    Ref<display::NativeTextArea> _badgeTitle;
    Ref<TextFieldButton> _change;
    Ref<ClanTextBox> _description;
    int _clanImageID = 0;
};

/// The clan's type, the trophies it asks of newcomers, and its location, which cannot be chosen.
class ClanPropertiesPanel final : public gpu::Sprite {
public:
    static constexpr int HEIGHT = 300;

    Signal onChangeClick;

    explicit ClanPropertiesPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear() {}
    /// Stores the region; 0 or less stands for 1. The value shown stays.
    void setLocation(int id);
    void reload();
    int trophies() const;
    int regionID() const { return _regionID; }
    bool isPrivateType() const { return _typeIndex == 0; }

    const Ref<CustomButton>& leftArrow() const { return _left; }
    const Ref<ClanTextBox>& trophiesBox() const { return _trophies; }

private:
    void init() override;
    void step(int delta);
    void showType();

    const ScreenLabels _labels;
    Ref<display::NativeTextArea> _type;
    Ref<CustomButton> _left;
    Ref<CustomButton> _right;
    Ref<ClanTextBox> _trophies;
    int _typeIndex = 1;
    int _regionID = 1;
};

} // namespace mq::game
