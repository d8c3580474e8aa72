#pragma once

#include "game/screens/IScreenView.h"
#include "util/ShowingScope.h"

namespace mq::display {
class MiniButton;
}

namespace mq::gpu {
class Quad;
}

namespace mq::vec {
class Sprite;
class TextField;
} // namespace mq::vec

namespace mq::game {

class AttackVizualizationPanel;
class EditStatPanel;
class Editor;
class FieldView;
class FirePointPanel;
class FirePointVizializer;
class SelectedPanel;
class TimeScalePanel;
class UnitBar;

/// The developer's unit editor: one unit kind in motion on an empty field, with the values that tie its art to the
/// rules at hand. What it changes lives in the shared unit library until the program ends; only the last unit is kept.
class EditorScreen final : public IScreenView {
public:
    ScreenKind kind() const override { return ScreenKind::Editor; }
    void prepare(const Handler<>& onReady) override { onReady(); }
    void onShow() override;
    void onResize(int width, int height) override;
    void onAnimationFinished() override {}
    void onHide() override;

    /// Opens that kind anew in a fresh battle.
    void loadUnit(int unitLibId);
    /// The nearest kind below or above the present one that the library holds; nothing when there is none.
    static std::optional<int> neighbourKind(int unitLibId, int direction);

    const Ref<Editor>& editor() const { return _editor; }
    const Ref<vec::Sprite>& tools() const { return _tools; }
    const Ref<TimeScalePanel>& timeScalePanel() const { return _timeScalePanel; }
    const Ref<EditStatPanel>& statPanel(int index) const { return _statPanels.at(index); }
    const Ref<display::MiniButton>& nextButton() const { return _nextButton; }
    /// "Walk", "Attack" and "ShootMe".
    const std::vector<Ref<display::MiniButton>>& targetButtons() const { return _targetButtons; }

private:
    void init() override;
    void createUnitRow();
    void createTargetButtons();
    void createStatPanels();
    void layOut(int width, int height);
    void reloadField();
    void onNewState();
    void onTargetPressed(void (Editor::*addTarget)());
    void waitForAssets();

    Ref<Editor> _editor;
    /// The editor's own backdrop, on which its black labels read.
    Ref<gpu::Quad> _backdrop;
    Ref<FieldView> _field;
    Ref<SelectedPanel> _unitPanel;
    Ref<UnitBar> _healthBar;

    Ref<vec::Sprite> _tools;
    Ref<vec::TextField> _loadingLabel;
    Ref<display::MiniButton> _previousButton;
    Ref<display::MiniButton> _nextButton;
    Ref<vec::TextField> _idLabel;
    Ref<vec::TextField> _nameLabel;
    std::vector<Ref<display::MiniButton>> _targetButtons;
    Ref<AttackVizualizationPanel> _attackPanel;
    std::vector<Ref<EditStatPanel>> _statPanels;
    Ref<TimeScalePanel> _timeScalePanel;
    Ref<FirePointPanel> _firePointPanel;
    Ref<display::MiniButton> _toggleButton;
    Ref<FirePointVizializer> _firePoint;
    int _unitLibId = 0;
    Point _stageSize;
    double _laidOutPanelWidth = 0;
    /// While a target is dragged.
    ShowingScope _targetDrag;
};

} // namespace mq::game
