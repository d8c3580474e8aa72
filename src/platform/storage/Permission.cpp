/*
 * Derives the permission from what access() says about the documents folder; a request first tries
 * to create that folder, then asks the same question.
 */
#include "platform/storage/Permission.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/Folders.h"

#include <cerrno>
#include <unistd.h>

namespace mq::storage {

PermissionStatus permissionStatus()
{
    // The "/." makes a plain file of that name fail with ENOTDIR, and so count as Denied.
    if (access((documentsFolder() / ".").c_str(), R_OK | W_OK | X_OK) == 0)
        return PermissionStatus::Granted;
    return errno == ENOENT ? PermissionStatus::Unknown : PermissionStatus::Denied;
}

void requestPermission(const Handler<PermissionStatus>& onAnswer)
{
    std::error_code failure;
    std::filesystem::create_directories(documentsFolder(), failure);
    // Settled at once; only the delivery waits for the next frame.
    const PermissionStatus answer = failure ? PermissionStatus::Denied : permissionStatus();
    runtime::callAfterFrames(1, unowned([onAnswer, answer] { onAnswer(answer); }));
}

const char* nameOf(PermissionStatus status)
{
    if (status == PermissionStatus::Unknown)
        return "unknown";
    return status == PermissionStatus::Granted ? "granted" : "denied";
}

} // namespace mq::storage
