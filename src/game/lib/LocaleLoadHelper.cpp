/*
 * Passes the "client" part of the texts on to the catalogue, so `AppSYS::locale` must be set
 * before loading.
 */
#include "game/lib/LocaleLoadHelper.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"

namespace mq::game {

void LocaleLoadHelper::load(const DataProxy& data)
{
    AppSYS::locale->loadSourcesFromObject(data.getValue("client"));
}

} // namespace mq::game
