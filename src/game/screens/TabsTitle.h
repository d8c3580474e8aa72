#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

#include <array>

namespace mq::game {

class CustomButton;

/// The heading of a screen with two tabs: a plate, two round tab buttons side by side at its left and the heading of
/// the tab shown. The button of the tab shown is disabled, which marks it and keeps it from being chosen again.
class TabsTitle : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// How one tab looks on its button and in the heading.
    struct Tab {
        Ref<gpu::Texture> iconChosen;
        Ref<gpu::Texture> iconNotChosen;
        const char* heading = "";
    };

    int baseWidth() const override { return _width; }
    int baseHeight() const override { return HEIGHT; }

    /// Whether the second tab is the one shown.
    bool secondChosen() const { return _secondChosen; }

protected:
    static constexpr int HEIGHT = 84;
    static constexpr int BUTTON_GAP = 10;
    static constexpr int HEADING_SIZE = 52;

    TabsTitle(ScreenLabels labels, int width, int buttonsX)
        : _labels(std::move(labels)), _width(width), _buttonsX(buttonsX)
    {
    }

    /// Builds the plate, the buttons with the looks of both tabs and an empty heading.
    void build(const Tab& first, const Tab& second);
    /// Shows a tab's looks and heading without telling anyone.
    void show(bool second);
    /// Shows a tab, then tells the subclass.
    void choose(bool second);

    const Ref<gpu::Image>& plate() const { return _plate; }
    const Ref<display::NativeTextArea>& heading() const { return _heading; }
    const Ref<CustomButton>& secondButton() const { return _buttons[1]; }

private:
    /// Puts the heading in its place after its text changed.
    virtual void placeHeading() = 0;
    virtual void onChosen(bool second) = 0;

    ScreenLabels _labels;
    int _width;
    int _buttonsX;
    std::array<Tab, 2> _tabs;
    std::array<Ref<gpu::Image>, 2> _icons;
    std::array<Ref<CustomButton>, 2> _buttons;
    Ref<gpu::Image> _plate;
    Ref<display::NativeTextArea> _heading;
    bool _secondChosen = false;
};

} // namespace mq::game
