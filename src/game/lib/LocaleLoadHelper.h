#pragma once

#include "game/lib/ILibrary.h"

namespace mq::game {

/// The library of texts. It keeps nothing: its texts go into the catalogue, `AppSYS::locale`.
class LocaleLoadHelper final : public ILibrary {
public:
    explicit LocaleLoadHelper(std::string name) : _name(std::move(name)) {}

    const std::string& name() const override { return _name; }
    void load(const DataProxy& data) override;

private:
    std::string _name;
};

} // namespace mq::game
