/*
 * Forwards file calls to ExternalData under the names given, and the exit to the runtime, without
 * state of its own. saveFile() returns nothing, so a caller that must know whether it worked has
 * to read the file back.
 */
#pragma once

#include "game/papi/GamePAPI.h"
#include "platform/runtime/Runtime.h"
#include "util/ExternalData.h"

namespace mq::game {

/// The device's files and its way out of the application.
class AndGamePAPI final : public GamePAPI {
public:
    void saveFile(ByteView data, const std::string& name) override { ExternalData::writeBytes(name, data); }
    std::optional<Bytes> readFile(const std::string& name) override { return ExternalData::readBytes(name); }
    void deleteFile(const std::string& name) override { ExternalData::deleteFile(name); }
    bool fileExists(const std::string& name) override { return ExternalData::fileExists(name); }
    void exit() override { runtime::quit(); }
};

} // namespace mq::game
