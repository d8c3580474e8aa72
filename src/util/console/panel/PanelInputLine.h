#pragma once

#include "util/console/ConsoleProcessor.h"
#include "util/console/panel/ConsoleParts.h"

namespace mq {

/// The console's input line: it completes and runs commands, and the arrows walk the suggestions or the saved lines.
class PanelInputLine final : public ConsoleBox {
public:
    static constexpr int HEIGHT = 17;

    explicit PanelInputLine(Ref<ConsoleProcessor> processor);

    void setLayout(double y, double width);
    /// Takes the focus and offers the most recent line, selected.
    void open();
    const PanelInputLineTip& tip() const { return *_tip; }

private:
    void init() override;
    void handleTypedText(vec::TextEvent& event);
    void handleTextInput(runtime::Key releasedKey);
    void search();
    void completeOrRun();
    void walk(int direction);
    void choose(const std::vector<std::string>& lines, int direction);
    void setLine(const std::string& line);

    Ref<ConsoleProcessor> _processor;
    Ref<PanelInputLineTip> _tip = create<PanelInputLineTip>();
    /// The command names of the last search.
    std::vector<std::string> _suggestions;
    /// -1 while nothing is chosen.
    int _choosedCommandNumber = -1;
    /// The arrows walk the saved lines.
    bool _isInputedCommands = false;
};

} // namespace mq
