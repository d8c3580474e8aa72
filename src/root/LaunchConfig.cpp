/*
 * Maps named values from a parsed file or the launch parameters onto the members of one
 * process-wide object. Two tables pair each name with a pointer to its member, and reading,
 * logging and the comparison with the defaults run over them. `load` is the way to enable the
 * configuration, so it has to come before `copyFromSocial`, which otherwise does nothing. A
 * separate local store keeps an "enabled" mark that does not touch `_enabled`.
 */
#include "root/LaunchConfig.h"

#include "platform/codec/Digest.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/LocalStore.h"
#include "root/RootSYS.h"

namespace mq::app {

namespace {

// A new flag needs its row here: without one it is neither applied nor logged, and `isDefault`
// does not notice it.
constexpr std::pair<const char*, bool LaunchConfig::*> FLAGS[] = {
    {"overrideSAPI", &LaunchConfig::overrideSAPI},
    {"noEncrypt", &LaunchConfig::noEncrypt},
    {"autoclient", &LaunchConfig::autoclient},
    {"releaseProfile", &LaunchConfig::releaseProfile},
    {"lazyResourceLoading", &LaunchConfig::lazyResourceLoading},
    {"disableReconnect", &LaunchConfig::disableReconnect},
    {"skipTutorial", &LaunchConfig::skipTutorial},
    {"muteSound", &LaunchConfig::muteSound},
    {"alwaysRender", &LaunchConfig::alwaysRender},
    {"passiveBot", &LaunchConfig::passiveBot},
    {"admin", &LaunchConfig::admin},
};

constexpr std::pair<const char*, std::optional<std::string> LaunchConfig::*> TEXTS[] = {
    {"overridePID", &LaunchConfig::overridePID},
    {"resourceQuality", &LaunchConfig::resourceQuality},
    {"target", &LaunchConfig::target},
    {"startIn", &LaunchConfig::startIn},
    {"targetPlatform", &LaunchConfig::targetPlatform},
};

// Names missing here, such as `noEncrypt` or `target`, cannot be set through the launch
// parameters.
constexpr const char* SOCIAL_SWITCHES[] = {"skipTutorial",   "disableReconnect", "lazyResourceLoading",
                                           "releaseProfile", "resourceQuality",  "startIn",
                                           "muteSound",      "passiveBot",       "admin"};

constexpr const char* STORE_NAME = "config";
constexpr const char* ENABLED_KEY = "configEnabled";

} // namespace

LaunchConfig& LaunchConfig::instance()
{
    static LaunchConfig config;
    return config;
}

bool LaunchConfig::isDefault() const
{
    // Works on a copy, in which values that change nothing are levelled out first: an
    // `overridePID` of "" counts as unset, while a `resourceQuality` other than "sd" still counts
    // as switched.
    LaunchConfig same = *this;
    same.noEncrypt = false;
    if (overridePID == "")
        same.overridePID.reset();
    if (target == "")
        same.target.reset();
    if (targetPlatform == RootSYS::platformCode)
        same.targetPlatform.reset();
    return same.toValue() == LaunchConfig().toValue();
}

bool LaunchConfig::checkConfig(const Value& data)
{
    const Value& sig = data["sig"];
    const bool passes =
        sig.truthy() && codec::sha256Hex(asBytes(sig.toString())) == runtime::settings().configurationDigest;
    // Can lower `_enabled` but never raise it, so a file may be checked before the player has
    // agreed to it.
    _enabled = _enabled && passes;
    return passes;
}

void LaunchConfig::load(const Value& data)
{
    // Takes the plain result, so this does raise `_enabled` when the check passes.
    _enabled = checkConfig(data);
    if (_enabled)
        apply(data);
}

void LaunchConfig::copyFromSocial(const Value& social)
{
    if (!_enabled)
        return;
    for (const char* name : SOCIAL_SWITCHES)
        apply(Value::object({{name, social[name]}}));
}

void LaunchConfig::apply(const Value& switches)
{
    // A name that is absent leaves its member alone. With {"muteSound": true, "target": null}, the
    // sound is muted, `target` is emptied and the rest stays.
    for (const auto& [name, flag] : FLAGS)
        if (switches.has(name))
            this->*flag = switches[name].truthy();
    for (const auto& [name, text] : TEXTS)
        if (switches.has(name))
            this->*text = switches[name].isNull() ? std::nullopt : std::optional(switches[name].toString());
}

Value LaunchConfig::toValue() const
{
    Value switches = Value::object();
    for (const auto& [name, flag] : FLAGS)
        switches.set(name, this->*flag);
    for (const auto& [name, member] : TEXTS) {
        const std::optional<std::string>& text = this->*member;
        switches.set(name, text ? Value(*text) : Value(nullptr));
    }
    return switches;
}

bool LaunchConfig::getEnabledBySharedObject()
{
    return storage::LocalStore(STORE_NAME).get(ENABLED_KEY).truthy();
}

void LaunchConfig::setEnabledInSharedObject(bool value)
{
    storage::LocalStore(STORE_NAME).set(ENABLED_KEY, value);
}

} // namespace mq::app
