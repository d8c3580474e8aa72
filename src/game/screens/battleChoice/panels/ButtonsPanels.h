#pragma once

#include "game/screens/battleChoice/AnimatedFigure.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/gpu/TextField.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// A small numbered badge on the corner of a side button.
class ButtonTopContent final : public gpu::Sprite {
public:
    /// "red", "blue", or else green.
    explicit ButtonTopContent(std::string color = "green") : _color(std::move(color)) {}

    void setText(const std::string& text);
    /// Hidden unless there is something to count.
    void showCount(int count);

private:
    void init() override;

    std::string _color;
    Ref<gpu::Image> _background;
    Ref<gpu::TextField> _text;
};

/// A column of round buttons beside the arena picture.
class ButtonsColumn : public gpu::Sprite, public ILayoutMeasurable {
public:
    int baseWidth() const override { return _buttons.front()->baseWidth(); }
    int baseHeight() const override;

protected:
    /// Below the buttons that are there.
    Ref<CustomButton> addButton(const Ref<gpu::Texture>& icon, const Handler<>& onClick);
    /// The same with a badge on its lower right corner.
    Ref<CustomButton> addButton(const Ref<gpu::Texture>& icon, const Handler<>& onClick,
                                const Ref<ButtonTopContent>& badge);

private:
    std::vector<Ref<CustomButton>> _buttons;
};

/// Achievements, journal and leaderboard. The badges follow the player from load() to clear().
class LeftButtonsPanel final : public ShowingPanel<ButtonsColumn> {
public:
    void load();

    const Ref<CustomButton>& achievementsBtn() const { return _achievementsBtn; }
    const Ref<CustomButton>& messageBtn() const { return _messageBtn; }
    const Ref<CustomButton>& topBtn() const { return _topBtn; }
    /// Burns behind the achievements button while rewards wait.
    Ref<gpu::DisplayObject> fire() const { return _fire; }

private:
    void clearPanel() override;

    void init() override;
    void updateAchievementBadge();
    void updateJournalBadge();

    Ref<CustomButton> _achievementsBtn;
    Ref<CustomButton> _messageBtn;
    Ref<CustomButton> _topBtn;
    Ref<ButtonTopContent> _achievementBadge;
    Ref<ButtonTopContent> _journalBadge;
    Ref<AnimatedFigure> _fire;
};

/// Training and replay TV, below a spare place.
class RightButtonsPanel final : public ShowingPanel<ButtonsColumn> {
public:
    void load();

    /// The spare button, which is never shown.
    const Ref<CustomButton>& friendsBtn() const { return _testBtn; }
    /// The training button.
    const Ref<CustomButton>& cardsGotBtn() const { return _traningBtn; }
    const Ref<CustomButton>& replayBtn() const { return _replayBtn; }

private:
    void init() override;
    void updateReplayBadge();

    Ref<CustomButton> _testBtn;
    Ref<CustomButton> _traningBtn;
    Ref<CustomButton> _replayBtn;
    Ref<ButtonTopContent> _replayBadge;
};

} // namespace mq::game
