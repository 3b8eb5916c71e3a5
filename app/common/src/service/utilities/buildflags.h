#pragma once

/// Fixed when the program is built: a beta build asks the update service for beta firmware,
/// accepts any device firmware, and shows the pages its badge (`isBetaBuild`).
namespace BuildFlags {
#ifdef LUMARET_BETA_BUILD
inline constexpr bool betaBuild = true;
#else
inline constexpr bool betaBuild = false;
#endif
}
