/*
 * Adds file access to the launcher's start: it parses the configuration file and routes cache
 * write errors to a log. The file is read before the base class initialises, so `configFile()` is
 * filled for whatever that sets going.
 */
#include "root/atMobile/DeviceRootModule.h"

#include "app/AppSYS.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Permission.h"
#include "root/RootLogger.h"
#include "util/content/cache/CacheSaver.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

Value readConfigFile()
{
    storage::Path file = storage::applicationFolder() / "env.cfg";
    // The documents folder is a fallback, tried when the application folder has no such file and
    // storage permission is already granted. Nothing is requested here.
    if (!storage::fileExists(file) && storage::permissionStatus() == storage::PermissionStatus::Granted)
        file = storage::documentsFolder() / "Tamberlyn/env.cfg";
    try {
        return storage::fileExists(file) ? parseJson(asText(storage::readFile(file))) : Value();
    } catch (const Error&) {
        // A damaged file counts as an unsigned one: it must not keep the game from starting.
        return {};
    }
}

void logFailedSave(const std::string& path, const Error& error)
{
    // The application's logger takes over from the launcher's as soon as it exists.
    if (AppSYS::logger)
        AppSYS::logger->logError("Failed to save file " + path, error.what());
    else
        rootLog("Failed to save file " + path + "\t" + error.what());
}

} // namespace

void DeviceRootModule::init()
{
    _configFile = readConfigFile();
    RootModule::init();
    CacheSaver::instance().onError.addHandler(&logFailedSave);
}

} // namespace mq::app
