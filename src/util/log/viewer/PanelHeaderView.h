#pragma once

#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"
#include "util/log/ILogger.h"
#include "util/log/viewer/Searcher.h"

namespace mq {

/// The log viewer's controls: the switch between the two logs, the type filters, the buttons and the search field.
class PanelHeaderView final : public vec::Sprite {
public:
    explicit PanelHeaderView(IAbstractLogger& logger) : _logger(logger) {}

    Signal onSwitchLog;
    Signal onFiltersChanged;
    Signal onSave;
    /// Enter in the search field; carries its text.
    Signal1<const std::string&> onSearch;

    static int baseHeight();
    void setLayout(double width);
    void addButton(const std::string& label, const Handler<>& handler);
    /// The library log has no filters.
    void showLibraryLook(bool isLibrary);
    const FilterMap& filterData() const { return _filterData; }

private:
    void init() override;
    void addLogLibSwitcher();
    void addFilterButtons();
    void addActionButtons();
    void addSearchField();
    Ref<vec::Sprite> addGroup();
    void layOutGroups();

    IAbstractLogger& _logger;
    FilterMap _filterData;
    Ref<vec::TextField> _logWord;
    Ref<vec::TextField> _libWord;
    Ref<vec::Sprite> _filterButtons;
    Ref<vec::Sprite> _customButtons;
    Ref<vec::TextField> _searchField;
    double _headerWidth = 0;
};

} // namespace mq
