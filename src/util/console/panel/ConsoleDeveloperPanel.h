#pragma once

#include "util/DeveloperPanel.h"
#include "util/console/panel/PanelInputLine.h"

namespace mq {

/// The console's window, which stands on its origin. Dragging one of its dark sides changes its height; a double click
/// there hides or shows the output.
class ConsoleDeveloperPanel final : public DeveloperPanel, public IConsolePanel {
public:
    /// Throws while the panel has no parent.
    void show() override;
    void hide() override;
    /// A size of 0 keeps the present one.
    void setLayout(int x, int y, int width, int height) override;
    void changeHeight(double delta);

    const PanelInputLine& inputLine() const { return *_inputLine; }
    const PanelHistoryList& historyList() const { return *_historyList; }

private:
    /// Throws when there is no console yet.
    void init() override;
    void layOutParts();
    void update();
    void startDrag();
    void switchView();

    Ref<ConsoleProcessor> _processor;
    Ref<vec::Sprite> _sides = create<vec::Sprite>();
    Ref<PanelHistoryList> _historyList = create<PanelHistoryList>();
    Ref<PanelInputLine> _inputLine;
    double _panelWidth = 0;
    double _panelHeight = 0;
    bool _isHistoryListEnabled = true;
    /// The pointer's last y while a side is being dragged.
    std::optional<double> _dragY;
};

} // namespace mq
