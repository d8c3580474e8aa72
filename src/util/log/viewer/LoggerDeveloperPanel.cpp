/*
 * Connects the header's signals, the mouse wheel and the keyboard to one of two lists, the general
 * log or the library log. Only the active list is a child of the panel, and activate() is where it
 * changes. While the panel is shown, the active list is redrawn on every frame, so scrolling only
 * has to change a position. The remembered search pattern decides whether Enter starts a search or
 * continues one, and is dropped whenever the list under it changes.
 */
#include "util/log/viewer/LoggerDeveloperPanel.h"

#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "util/log/LogProcessor.h"

namespace mq {

void LoggerDeveloperPanel::init()
{
    _generalList = create<PanelListViewModel>(_logger.processor().generalLog(), _logger);
    _libraryList = create<PanelLibraryListViewModel>(_logger.processor().libraryLog(), _logger);

    _header = create<PanelHeaderView>(_logger);
    _header->onSwitchLog.addHandler({this, &LoggerDeveloperPanel::switchActiveLog});
    _header->onSearch.addHandler({this, &LoggerDeveloperPanel::search});
    _header->onSave.addHandler(_save);
    _header->onFiltersChanged.addHandler({this, [this] {
                                              _generalList->applyFilters(_header->filterData());
                                              // A hit found before may not fit the newly filtered
                                              // list, so the next Enter starts afresh from the row
                                              // at the top.
                                              _searchedPattern.reset();
                                          }});
    addChild(_header);
    activate(_generalList);
    // The sign is turned because moveBy() counts towards newer entries: a positive delta scrolls
    // back to older ones.
    onMouse(vec::Mouse::Wheel).addHandler({this, [this](const vec::MouseEvent& e) { _activeList->moveBy(-e.delta); }});
}

void LoggerDeveloperPanel::show()
{
    // Checked before anything is subscribed, so a failed call leaves no handlers behind.
    if (!parent())
        throw Error("LoggerDeveloperPanel not showed - parent is NULL! ");
    // Calling show() twice must not draw twice a frame or handle a key twice.
    runtime::onEnterFrame().addHandlerIfNotExists({this, &LoggerDeveloperPanel::draw});
    vec::Stage::instance().onKeyDown.addHandlerIfNotExists({this, &LoggerDeveloperPanel::handleKey});
    setVisible(true);
}

void LoggerDeveloperPanel::hide()
{
    // A hidden panel neither draws nor reacts to keys; show() subscribes it again.
    runtime::onEnterFrame().removeHandler({this, &LoggerDeveloperPanel::draw});
    vec::Stage::instance().onKeyDown.removeHandler({this, &LoggerDeveloperPanel::handleKey});
    setVisible(false);
}

void LoggerDeveloperPanel::setLayout(int x, int y, int width, int height)
{
    setX(x);
    setY(y);
    setScrollRect(Rectangle(0, 0, width, height));
    _header->setLayout(width);
    // The inactive list is laid out too, so that switching to it needs no new layout.
    for (const Ref<PanelListViewModel>& list : {_generalList, _libraryList}) {
        list->setY(PanelHeaderView::baseHeight());
        list->setLayout(width, height - PanelHeaderView::baseHeight());
    }
}

void LoggerDeveloperPanel::scrollToEnd()
{
    // Works on the general list even while the library log is showing, and then brings it to the
    // front.
    _generalList->view().scrollToEnd();
    activate(_generalList);
}

void LoggerDeveloperPanel::addButton(const std::string& label, const Handler<>& handler)
{
    _header->addButton(label, handler);
}

void LoggerDeveloperPanel::switchActiveLog()
{
    activate(_activeList == _generalList ? _libraryList : _generalList);
}

void LoggerDeveloperPanel::activate(const Ref<PanelListViewModel>& list)
{
    // There is no active list yet when init() calls this for the first time.
    if (_activeList)
        removeChild(_activeList);
    // At index 0 the list lies beneath the header.
    addChildAt(_activeList = list, 0);
    _header->showLibraryLook(list == _libraryList);
    // Each list's view has its own searcher, so a search begun in one cannot be continued in the
    // other.
    _searchedPattern.reset();
}

void LoggerDeveloperPanel::handleKey(const vec::KeyboardEvent& event)
{
    using runtime::Key;
    // In an input field the arrows move the caret.
    const auto field = event.target.as<vec::TextField>();
    // Only the arrows depend on this; the page keys scroll even while someone is typing.
    const bool isTyping = field && field->type() == vec::TextFieldType::Input;
    if (!isTyping && event.key == Key::Left)
        _activeList->moveUp();
    else if (!isTyping && event.key == Key::Right)
        _activeList->moveDown();
    else if (event.key == Key::PageUp)
        _activeList->movePageUp();
    else if (event.key == Key::PageDown)
        _activeList->movePageDown();
}

void LoggerDeveloperPanel::search(const std::string& pattern)
{
    PanelListView& view = _activeList->view();
    // Stores the new pattern and compares the old one in a single step. The first Enter on "abc"
    // starts a search at the top row, the second goes on from the last hit. With no pattern
    // remembered the comparison is false.
    const bool isSame = std::exchange(_searchedPattern, pattern) == pattern;
    if ((isSame ? view.continueSearch() : view.startSearch(pattern, {})) != Searcher::NONE)
        return;
    // Nothing further down: go round to the oldest entry, but stay here if the log has no match at all.
    const double position = view.position();
    // startSearch() takes its first slot from the view's position, so the view has to be moved
    // before the second attempt.
    view.setPosition(0);
    if (view.startSearch(pattern, {}) == Searcher::NONE)
        view.setPosition(position);
}

} // namespace mq
