#pragma once

#include "game/lib/ItemLibrary.h"

namespace mq::game {

/// An announcement in the journal. Times are milliseconds of server time.
struct NewsLibItem {
    void load(const DataProxy& data);

    int id = 0;
    std::string name;
    double creation = 0;
    /// The news is shown until then.
    double dateEnd = 0;
    std::string title;
    std::string message;
    /// Empty when there is no link.
    std::string url;
};

class NewsLibrary final : public ItemLibrary<NewsLibrary, NewsLibItem> {
public:
    using ItemLibrary::ItemLibrary;
};

} // namespace mq::game
