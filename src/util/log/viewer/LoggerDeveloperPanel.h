#pragma once

#include "util/DeveloperPanel.h"
#include "util/log/viewer/PanelHeaderView.h"
#include "util/log/viewer/PanelListViewModel.h"

namespace mq {

/// The log viewer: a header over the general log or the library log.
class LoggerDeveloperPanel final : public BaseLogPanel {
public:
    /// `save` offers the log as a file.
    LoggerDeveloperPanel(IAbstractLogger& logger, Handler<> save) : _logger(logger), _save(std::move(save)) {}

    /// Throws while the panel has no parent.
    void show() override;
    void hide() override;
    void setLayout(int x, int y, int width, int height) override;
    /// Also switches to the general log.
    void scrollToEnd() override;
    void addButton(const std::string& label, const Handler<>& handler) override;

    const Ref<PanelListViewModel>& activeList() const { return _activeList; }

private:
    void init() override;
    void switchActiveLog();
    void activate(const Ref<PanelListViewModel>& list);
    void draw() { _activeList->draw(); }
    void handleKey(const vec::KeyboardEvent& event);
    void search(const std::string& pattern);

    IAbstractLogger& _logger;
    Handler<> _save;
    Ref<PanelHeaderView> _header;
    Ref<PanelListViewModel> _generalList;
    Ref<PanelListViewModel> _libraryList;
    Ref<PanelListViewModel> _activeList;
    /// The pattern whose next hit Enter asks for.
    std::optional<std::string> _searchedPattern;
};

} // namespace mq
