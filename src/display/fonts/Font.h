#pragma once

namespace mq::display {

/// The system fonts that the game uses, and its size presets.
struct Font final {
    const char* name;
    int thickness;
    int sharpness;
    int leading;

    static const Font EU;
    /// For the developer tools.
    static const Font DEV;
    static const Font DEFAULT;

    static constexpr int EXTRA_SMALL = 12;
    static constexpr int TINY = 14;
    static constexpr int SMALL = 16;
    static constexpr int MEDIUM = 18;
    static constexpr int BIG = 20;
    static constexpr int HUGE = 30;
};

inline constexpr Font Font::EU{"eu", 100, 0, 0};
inline constexpr Font Font::DEV{"f_calibri", 100, 0, -7};
inline constexpr Font Font::DEFAULT = EU;

} // namespace mq::display
