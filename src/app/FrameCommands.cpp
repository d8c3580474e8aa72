#include "app/FrameCommands.h"

#include "app/AppSYS.h"
#include "app/build/BuildInfo.h"
#include "app/utils/FullScreenManager.h"
#include "app/view/BaseAppContent.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "util/IFatalErrorManager.h"
#include "util/RandomUtil.h"
#include "util/console/IConsole.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

constexpr bool KEEPS_CONSOLE = false;
constexpr bool HIDES_CONSOLE = true;

void setSlowdown(const ConsoleArgs& args)
{
    AppSYS::slowdownDelay = args.getInt(0);
    AppSYS::console->writeLine(fmt::format("Slowdown: {} ms", AppSYS::slowdownDelay));
}

void setFps(const ConsoleArgs& args)
{
    runtime::setFrameRate(args.getNumber(0));
    AppSYS::console->writeLine("Fps set to: " + numberToString(args.getNumber(0)));
}

void triggerFatalError(const ConsoleArgs& args)
{
    const std::string code = args.has(0) ? args.getString(0) : "";
    AppSYS::fatalErrorManager->triggerFatalError(ErrorProxyFactory::create("This is a test error!", code));
}

void traceBuild()
{
    for (const Ref<BuildInfo>& info : {AppSYS::appBuildInfo, AppSYS::gameBuildInfo}) {
        if (info)
            AppSYS::console->writeLine(info->getLogString());
    }
}

void traceSeed()
{
    AppSYS::console->writeLine(fmt::format("Random seed: {}", RandomUtil::seed()));
}

void resetSeed()
{
    RandomUtil::resetSeed();
    AppSYS::console->writeLine(fmt::format("Random seed set to: {}", RandomUtil::seed()));
}

void setSeed(const ConsoleArgs& args)
{
    RandomUtil::setSeed(static_cast<std::uint32_t>(args.getInt(0)));
    resetSeed();
}

} // namespace

void registerConsoleCommands(IConsole& console, const Ref<BaseAppContent>& content)
{
    using enum ConsoleArgType;
    console.addCommand("log", [](const ConsoleArgs& args) { logger().log(args.getString(0)); }, "добавить запись в лог",
                       KEEPS_CONSOLE, {"text"}, {String});
    console.addCommand("set_slowdown", &setSlowdown, "какое-то замедление чего-то в мс", KEEPS_CONSOLE, {"ms"}, {Int});
    console.addCommand("fps", {content, &BaseAppContent::toggleFPSPanel}, "показать панель FPS", HIDES_CONSOLE);
    console.addCommand("set_fps", &setFps, "установить FPS", KEEPS_CONSOLE, {"fps"}, {Number});
    console.addCommand("content", {content, &BaseAppContent::toggleContentLoadPanel}, "показать панель Content",
                       HIDES_CONSOLE);
    console.addCommand("time", {content, &BaseAppContent::toggleTimePanel}, "показать панель TIME", HIDES_CONSOLE);
    console.addCommand(
        "throw_clientError", [] { throw Error("Forced client error"); }, "форсировать ошибку", HIDES_CONSOLE);
    console.addCommand("trigger_fatalError", &triggerFatalError, "форсировать состояние фатальной ошибки",
                       HIDES_CONSOLE, {"code"}, {String});
    console.addCommand("trace_build", &traceBuild, "показать дату сборки");
    console.addCommand(
        "fullScreen", [] { AppSYS::fullScreenManager->toggleFullScreenMode(); }, "развернуть на весь экран",
        HIDES_CONSOLE);
    console.addCommand("trace_seed", &traceSeed, "показать значение seed");
    console.addCommand("set_seed", &setSeed, "установить значение seed", KEEPS_CONSOLE, {"value"}, {Int});
    console.addCommand("reset_seed", &resetSeed, "сбросить значение seed");
    console.addCommand("toggleLog", {content, [owner = content.get()] { owner->toggleLogPanel(); }},
                       "показать/скрыть лог", HIDES_CONSOLE);
}

} // namespace mq::app
