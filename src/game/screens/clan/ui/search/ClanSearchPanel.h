/*
 * Declares the form that gathers the limits of a clan search and passes the resulting list on
 * through a signal. The options come and go with one flag, which also decides the form's height,
 * so an owner that places something under the form has to read panelHeight() again once the
 * options open or close.
 */
#pragma once

#include "game/data/PlayerController.h"
#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"

namespace mq::game {

class ClanTextBox;
class CustomButton;
class TextFieldButton;

/// The search form: a name, and on demand the options (members, trophies, only clans that would take the player).
class ClanSearchPanel final : public ShowingPanel<gpu::Sprite> {
public:
    static constexpr int WIDTH = 1020;
    static constexpr int HEIGHT = 256;
    static constexpr int OPTIONS_HEIGHT = 570;

    Signal onOptionsClick;
    // Carries a list of clans, not the bare tap. It goes out by reference, so a handler that needs
    // the clans later keeps its own copy.
    Signal1<const PlayerController::ClanList&> onSearchClick;
    Signal onSelectLocationClick;

    ClanSearchPanel(ScreenLabels labels, Ref<gpu::RenderLayer> numbersLayer)
        : _labels(std::move(labels)), _numbersLayer(std::move(numbersLayer))
    {
    }

    void load() {}
    // Just stores the index; no search starts from here.
    void setRegion(int index) { _regionIndex = index; }
    bool showOptionsPanel() const { return _showOptions; }
    // 256 with the options closed, 570 with them open.
    int panelHeight() const { return _showOptions ? OPTIONS_HEIGHT : HEIGHT; }

    const Ref<ClanTextBox>& nameBox() const { return _name; }
    const Ref<ClanTextBox>& maxMembersBox() const { return _maxMembers; }
    const Ref<ClanTextBox>& trophiesBox() const { return _trophies; }

private:
    void init() override;
    void addOptions();
    Ref<ClanTextBox> addNumberBox(gpu::DisplayObjectContainer& parent, int width, int maxChars,
                                  const std::string& fallback, int max = -1);
    void onOptionsTap();
    void onFilterTap();
    void showFilter();
    void onSearchTap();
    void onAnswer(const PlayerController::ClanList& clans);

    const ScreenLabels _labels;
    const Ref<gpu::RenderLayer> _numbersLayer;
    Ref<gpu::Image> _bg;
    Ref<ClanTextBox> _name;
    Ref<TextFieldButton> _optionsButton;
    Ref<gpu::Sprite> _options;
    Ref<ClanTextBox> _minMembers;
    Ref<ClanTextBox> _maxMembers;
    Ref<ClanTextBox> _trophies;
    Ref<TextFieldButton> _filterButton;
    bool _showOptions = false;
    // On from the start, even while the options are still hidden.
    bool _canJoin = true;
    int _regionIndex = 0;
};

} // namespace mq::game
