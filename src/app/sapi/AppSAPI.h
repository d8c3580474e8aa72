#pragma once

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "sapi/BaseSAPI.h"

namespace mq::app {

/// The server API within the application frame, where there is a text catalogue.
class AppSAPI : public sapi::BaseSAPI {
public:
    using BaseSAPI::BaseSAPI;

protected:
    std::string idleErrorTitle() const override
    {
        return AppSYS::locale ? AppSYS::locale->text("app.idleError.title") : "";
    }
};

} // namespace mq::app
