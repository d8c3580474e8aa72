#pragma once

#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"

namespace mq {

/// A box of the console panel: monospaced text on a plain background.
class ConsoleBox : public vec::Sprite {
public:
    const Ref<vec::TextField>& field() const { return _field; }

protected:
    ConsoleBox(std::uint32_t textColor, std::uint32_t backgroundColor, double backgroundAlpha);

    void place(double top, double width, double height);

    Ref<vec::TextField> _field = create<vec::TextField>();

private:
    std::uint32_t _backgroundColor;
    double _backgroundAlpha;
};

/// The console's output. It hangs above its origin.
class PanelHistoryList final : public ConsoleBox {
public:
    PanelHistoryList();

    void appendText(std::string_view text);
    void setLayout(double height, double width);
};

/// The suggestions or saved lines above the input line, the first of them at the bottom.
class PanelInputLineTip final : public ConsoleBox {
public:
    PanelInputLineTip();

    /// No entries hide the tip.
    void setEntries(std::vector<std::string> entries);
    void setHighlight(int index);
    void setLayout(double width);

private:
    std::vector<std::string> _entries;
    double _tipWidth = 0;
};

} // namespace mq
