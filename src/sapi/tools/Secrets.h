#pragma once

#include "platform/core/Value.h"

/// Keeps the player's signature "pidsig" and the session's "ssig" out of logs and reports.
namespace mq::sapi {

/// The record with "***" for each signature. It shares the branches that hold none, and is never changed itself.
Value maskSecrets(const Value& record);

/// Where a signature ends in a text of unknown form cannot be told, so the text is cut after the first one's name.
std::string maskSecretsInText(std::string_view text);

} // namespace mq::sapi
