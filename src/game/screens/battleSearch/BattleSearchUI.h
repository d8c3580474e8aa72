#pragma once

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/screens/BaseScreenUI.h"
#include "platform/gpu/Image.h"
#include "sapi/SAPIResult.h"

namespace mq::game {

class ArenaAnimationItem;
class TextFieldButton;
struct EnterFrameEvent;

/// Asks the server for an opponent until it has one. The player can cancel only before the first request.
class BattleSearchUI final : public BaseScreenUI {
public:
    void load() override;
    void onShow();
    void startSearch();
    void clear() override;
    /// Cancels, if that is still possible; the screen is never left by the back step itself.
    bool tryBack() override;

    // The pieces that transitions move.

    /// None while hidden, and for an arena without a picture.
    const Ref<ArenaAnimationItem>& areanaImg() const { return _arenaImg; }
    /// Where the picture rests.
    double arenaImgX() const { return _arenaImgX; }
    double arenaImgY() const { return _arenaImgY; }
    const Ref<display::NativeTextArea>& arenaNameTA() const { return _arenaName; }
    const Ref<gpu::Image>& topBG() const { return _topBG; }
    const Ref<display::NativeTextArea>& stateTF() const { return _state; }
    const Ref<gpu::Sprite>& stateContainer() const { return _stateContainer; }
    /// The line with the expected wait.
    const Ref<gpu::Sprite>& whieLine() const { return _estimate->display(); }
    const Ref<TextFieldButton>& cancelButton() const { return _cancelButton; }
    /// The magnifier; none before the first load().
    const Ref<display::TBArmature>& arm() const { return _arm; }
    /// These three are never shown.
    const Ref<gpu::Image>& botBG() const { return _botBG; }
    const Ref<gpu::Sprite>& tipTitleTF() const { return _tipTitle->display(); }
    const Ref<gpu::Sprite>& tipTextTF() const { return _tipText->display(); }

private:
    void init() override;
    void updateLayout() override;
    void advance(const EnterFrameEvent& frame);
    void cancel();
    void requestOpponent();
    void onAnswer(const sapi::SAPIResult& result);

    Ref<ArenaAnimationItem> _arenaImg;
    double _arenaImgX = 0;
    double _arenaImgY = 0;
    Ref<display::NativeTextArea> _arenaName;
    Ref<gpu::Image> _topBG;
    Ref<gpu::Image> _botBG;
    Ref<display::NativeTextArea> _state;
    Ref<display::NativeTextArea> _estimate;
    Ref<gpu::Sprite> _stateContainer;
    Ref<display::NativeTextArea> _tipTitle;
    Ref<display::NativeTextArea> _tipText;
    Ref<TextFieldButton> _cancelButton;
    Ref<display::TBArmature> _arm;
    bool _wantsSearch = false;
};

} // namespace mq::game
