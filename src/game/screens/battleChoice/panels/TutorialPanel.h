#pragma once

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "game/screens/ScreenLabels.h"
#include "game/screens/battleChoice/panels/FramedPanel.h"
#include "game/uiComponents/ProgressBar.h"

namespace mq::game {

/// Counts the tutorial battles won, in the place of the free chests.
class TutorialPanel final : public FramedPanel {
public:
    explicit TutorialPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();

private:
    void init() override;

    ScreenLabels _labels;
    Ref<ProgressBar> _bar;
    Ref<display::BitmapTextArea> _count;
    int _total = 0;
};

} // namespace mq::game
