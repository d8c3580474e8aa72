#pragma once

#include "platform/core/Handler.h"

/// The storage permission, which on a desktop is the file system's word on the documents folder.
namespace mq::storage {

enum class PermissionStatus {
    Granted,
    Denied,
    /// The folder does not exist yet.
    Unknown,
};

PermissionStatus permissionStatus();
/// Tries to make the folder, and answers in the next frame.
void requestPermission(const Handler<PermissionStatus>& onAnswer);
/// "granted", "denied" or "unknown".
const char* nameOf(PermissionStatus status);

} // namespace mq::storage
