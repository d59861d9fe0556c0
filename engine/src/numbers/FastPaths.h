// Whether the engine takes its fast paths. Each fast path gives exactly the result of the plain
// computation that it stands for (extended precision, exact decimal conversion), and falls back
// to it whenever it cannot prove that. A build with FORMIX_PLAIN_PATHS defined keeps the plain
// computations only, so that a test can set both builds side by side.
#ifndef FORMIX_FASTPATHS_H
#define FORMIX_FASTPATHS_H

namespace formix {

#ifdef FORMIX_PLAIN_PATHS
inline constexpr bool kFastPaths = false;
#else
inline constexpr bool kFastPaths = true;
#endif

} // namespace formix

#endif
