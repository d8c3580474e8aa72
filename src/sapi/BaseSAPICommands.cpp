// The server API's commands in the developer console.

#include "sapi/BaseSAPI.h"

#include "app/AppSYS.h"
#include "sapi/tools/SAPIFormatSettings.h"
#include "util/console/IConsole.h"

namespace mq::sapi {

namespace {

constexpr int DEFAULT_SLOW_REQUEST_DELAY = 1000;

// These commands write to the shared static settings and so need no BaseSAPI. They replace the
// values that init has set.
void addFormatCommands(IConsole& console)
{
    using Settings = SAPIFormatSettings;
    console.addCommand(
        "enableAMF", [] { Settings::format = Settings::FORMAT_AMF; },
        "Форсированное переключение передачи данных на AMF", true);
    console.addCommand(
        "enableJSON", [] { Settings::format = Settings::FORMAT_JSON; },
        "Форсированное переключение передачи данных на JSON", true);
    console.addCommand(
        "enableCompression", [] { Settings::compress = Settings::COMPRESS_DEFLATE; },
        "Форсированное включение сжатия данных SAPI", true);
    console.addCommand(
        "disableCompression", [] { Settings::compress = Settings::COMPRESS_NONE; },
        "Форсированное выключение сжатия данных SAPI", true);
}

} // namespace

void BaseSAPI::addConsoleCommands()
{
    // The console is optional. Without one no command is added, and the response delay keeps its
    // initial 0.
    const Ref<IConsole> console = AppSYS::console;
    if (!console)
        return;

    // Sends only the two signals: there is no job, and addSlowRequest with its warning and server
    // report is passed by. Without an argument the second signal follows after 1000 ms.
    const auto simulateSlowRequest = [this](const ConsoleArgs& args) {
        onSlowRequestAdded.send();
        runtime::setTimeout(args.has(0) ? args.getInt(0) : DEFAULT_SLOW_REQUEST_DELAY,
                            {this, &BaseSAPI::removeSlowRequest});
    };
    console->addCommand("slowRequest", {this, simulateSlowRequest},
                        "Эмуляция медленного запроса (запрос на самом деле не отправляется) delay - задержка до "
                        "\"получения ответа\" с момента, когда запрос стал считаться \"медленным\"",
                        true, {"delay"}, {ConsoleArgType::Int});
    // The reconnect comes about through the error policy: when this call fails and the policy
    // takes it, its queue is halted and the socket reconnects, provided the socket is in use.
    console->addCommand("reconnect", {this, [this] { pushRequest(SAPIRequest("incorrectAPI")); }},
                        "Форсированный реконнект", true);
    addFormatCommands(*console);
    // The value stays in force for later answers until the command is given again.
    console->addCommand("setResponseDelay",
                        {this, [this](const ConsoleArgs& args) { _responseDelay = args.getInt(0); }},
                        "Эмуляция задержки выполнения запроса.", true, {"Задержка [мс.]"}, {ConsoleArgType::Int});
}

} // namespace mq::sapi
