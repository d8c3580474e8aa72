/*
 * Puts up to two questions about a stored report: whether to send it and, if not, whether to
 * delete it.
 */
#include "game/module/SyncReportOffer.h"

#include "game/GUI/windows/WindowsHelper.h"
#include "game/GameSYS.h"
#include "game/module/BattleModes.h"
#include "game/view/overlays/BlockArea.h"

namespace mq::game {

namespace {

constexpr const char* BLOCK_REASON = "MMM.activate";

void upload(const Ref<ISyncReportStore>& reports)
{
    // The area is unblocked on failure too. A failed upload keeps the dump, so it can be offered
    // again.
    const auto onUploaded = [reports](bool success) {
        GameSYS::blockArea->unBlock(BLOCK_REASON);
        WindowsHelper::showAlert(success ? "Успешно." : "Не удалось.");
        if (success)
            reports->deleteLastDump();
    };
    // Blocking comes before the request: were the answer to arrive within the call, the unblocking
    // would otherwise run first and the area would stay blocked.
    GameSYS::blockArea->block(BLOCK_REASON);
    reports->tryReuploadLastDump({reports, onUploaded});
}

void offerDeletion(const Ref<ISyncReportStore>& reports)
{
    const auto onAnswer = [reports](bool confirmed) {
        if (confirmed)
            reports->deleteLastDump();
    };
    // Declining here as well leaves the dump in the store.
    WindowsHelper::showConfirm("Может его тогда удалить?", "", {reports, onAnswer}, "Удалить", "Оставить");
}

} // namespace

void offerUnsentSyncReport(const Ref<ISyncReportStore>& reports)
{
    if (!reports->hasUnuploadedDump())
        return;
    const auto onAnswer = [reports](bool confirmed) { confirmed ? upload(reports) : offerDeletion(reports); };
    WindowsHelper::showConfirm("Есть неотправленный репорт.", "Что делать?", {reports, onAnswer}, "Отправить",
                               "Забить");
}

} // namespace mq::game
