/*
 * Gives tests a game, a log panel and a desktop listener that record what they are told, and
 * helpers that find objects on the vector stage and click them. allOnStage walks the display tree
 * from a given object down; onStage and fieldShowing pick from its result, and tapOn turns an
 * object into a mouse position for the input helpers.
 */
#pragma once

#include "app/AppSYS.h"
#include "app/IBaseGame.h"
#include "app/build/BuildInfo.h"
#include "platform/runtime/Desktop.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "tests/support/Input.h"
#include "util/DataProxy.h"
#include "util/DeveloperPanel.h"
#include "util/process/SerialProcess.h"

namespace mq::test {

/// A game module whose initialisation lasts until the test ends it.
struct WaitingGame : Object, app::IBaseGame {
    Ref<vec::Sprite> view = create<vec::Sprite>();
    Point size;
    DataProxy login;
    /// Empty until the initialisation has begun.
    Handler<> finishInit;
    bool isStarted = false;

    // The build information is shared through AppSYS, so making a game replaces it for whatever
    // else reads it.
    WaitingGame() { AppSYS::gameBuildInfo = create<app::BuildInfo>("GAME", "tester", 0); }

    app::GameFactory factory()
    {
        // Hands out this very object at each call, so the test can inspect the game that the frame
        // is using.
        return {this, [this] { return Ref<app::IBaseGame>(this); }};
    }

    // Braces refuse to narrow an int to a floating-point coordinate, hence the 1.0. The position
    // is ignored.
    void setLayout(int, int, int width, int height) override { size = {1.0 * width, 1.0 * height}; }
    Ref<vec::Sprite> getView() override { return view; }
    void start() override { isStarted = true; }
    void processDebugCommand(const std::string&) override {}
    Ref<IAsyncProcess> getInitProcess(const DataProxy& authData) override
    {
        login = authData;
        // Nothing finishes by itself: the function only keeps `done`, and the initialisation ends
        // when the test calls finishInit.
        return create<AsyncFuncProcess>(AsyncFunc{this, [this](const Handler<>& done) { finishInit = done; }});
    }
};

/// Serves as the log viewer or the console.
struct RecordingPanel : BaseLogPanel {
    std::array<int, 4> layout{};
    int scrolls = 0;

    // Hidden at first, so that being visible shows that show() was called.
    RecordingPanel() { setVisible(false); }

    void setLayout(int x, int y, int width, int height) override { layout = {x, y, width, height}; }
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
    void scrollToEnd() override { ++scrolls; }
    void addButton(const std::string&, const Handler<>&) override {}
};

/// What has been asked of the desktop since this was made.
struct DesktopRequests : Object {
    // The texts by kind of request, in the order they came.
    std::map<runtime::DesktopRequest, std::vector<std::string>> of;

    DesktopRequests()
    {
        runtime::onDesktopRequest().addHandler(
            {this, [this](runtime::DesktopRequest kind, const std::string& text) { of[kind].push_back(text); }});
    }
};

/// Every object of that class in the vector list, back to front.
template <class T> std::vector<Ref<T>> allOnStage(const Ref<vec::DisplayObject>& top = &vec::Stage::instance())
{
    std::vector<Ref<T>> found;
    if (const Ref<T> match = top.as<T>())
        found.push_back(match);
    if (const auto container = top.as<vec::DisplayObjectContainer>()) {
        for (const Ref<vec::DisplayObject>& child : container->children())
            std::ranges::copy(allOnStage<T>(child), std::back_inserter(found));
    }
    return found;
}

/// Empty when there is none.
template <class T> Ref<T> onStage()
{
    const std::vector<Ref<T>> found = allOnStage<T>();
    // With several on the stage this is the backmost one.
    return found.empty() ? nullptr : found.front();
}

// The whole text must match, and the backmost match wins; null when no field shows it.
inline Ref<vec::TextField> fieldShowing(const std::string& text)
{
    for (const Ref<vec::TextField>& field : allOnStage<vec::TextField>()) {
        if (field->text() == text)
            return field;
    }
    return nullptr;
}

inline void tapOn(const Ref<vec::DisplayObject>& object, runtime::Modifiers modifiers = {})
{
    // The click is sent to the centre of the bounds, not to the object itself: x 10 with width 40
    // is clicked at x 30.
    const Rectangle bounds = object->getBounds(nullptr);
    tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, modifiers);
}

} // namespace mq::test
