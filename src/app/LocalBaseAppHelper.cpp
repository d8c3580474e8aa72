#include "app/LocalBaseAppHelper.h"

#include "util/content/ContentURLBuilder.h"

namespace mq::app {

void LocalBaseAppHelper::createGame(const GameFactory& factory, const Handler<const Ref<IBaseGame>&>& callback,
                                    const Handler<double>& progressCallback)
{
    const Ref<IBaseGame> game = factory();
    progressCallback(1);
    callback(game);
}

void LocalBaseAppHelper::addLocalURLBuilderItem()
{
    ContentURLBuilder::items.push_back({[](std::string_view address) -> std::string {
        constexpr std::string_view PREFIX = "local:";
        return address.starts_with(PREFIX) ? localServerUrl + std::string(address.substr(PREFIX.size())) : "";
    }});
}

} // namespace mq::app
