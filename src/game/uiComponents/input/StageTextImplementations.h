#pragma once

#include "game/uiComponents/input/IStageTextImplementation.h"

namespace mq::vec {
class TextField;
struct KeyboardEvent;
} // namespace mq::vec

namespace mq::text {
struct TextFormat;
}

namespace mq::game {

/// An input field of the vector list.
class ClassicStageTextImplementation : public Object, public IStageTextImplementation {
public:
    ~ClassicStageTextImplementation() override;

    void setFont(const std::string& name) override;
    void setSize(int size) override;
    void setColor(std::uint32_t color) override;
    void setWeight(const std::string& weight) override;
    void setPosture(const std::string& posture) override;
    void setMultiline(bool multiline) override;

    void update(const Rectangle& place) override;
    void hide() override;
    void focus() override;
    void dispose() final;

    std::string text() const override;
    void setText(const std::string& text) override;
    void setMaxChars(int maxChars) override;
    void setRestruct(const std::string& pattern) override;

protected:
    void init() override;

    Ref<vec::TextField> _field;

private:
    void changeFormat(const mq::text::TextFormat& change);
};

/// The device's editor, where Enter is the keyboard's Done key. A desktop has no native field to lay over the window,
/// so this too is a field of the vector list.
class DeviceStageTextImplementation final : public ClassicStageTextImplementation {
private:
    void init() override;
    void onKeyDown(vec::KeyboardEvent& event);
    void onKeyUp(vec::KeyboardEvent& event);
};

template <class Editor> class StageTextImplementationFactory final : public IStageTextImplementationFactory {
public:
    Ref<IStageTextImplementation> getImplementation() override { return create<Editor>(); }
};

using ClassicStageTextImplementationFactory = StageTextImplementationFactory<ClassicStageTextImplementation>;
using DeviceStageTextImplementationFactory = StageTextImplementationFactory<DeviceStageTextImplementation>;

} // namespace mq::game
