#pragma once

namespace vuxa {

// Mouse buttons as the front's handlers number them; the views turn the toolkit's into these.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

}  // namespace vuxa
