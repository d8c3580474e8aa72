#pragma once

#include "display/components/mini/nat/MiniButton.h"
#include "display/components/mini/nat/MiniTextArea.h"
#include "util/layout/LayoutGroup.h"

namespace mq::game {

/// The developer tools' notice: a message and an "OK" button. Add it to the vector stage, where it centres itself.
class NativeAlertWindow : public vec::Sprite {
public:
    const Ref<display::MiniButton> button;
    const Ref<display::MiniTextArea> messageTA;
    LayoutGroup group{messageTA, button};

    explicit NativeAlertWindow(const std::string& text);

    void setText(const std::string& text);

private:
    void init() override;
    void layOut();
    void centerOnStage();
};

} // namespace mq::game
