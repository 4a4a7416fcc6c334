// A few tests bound how long a run may take, to catch work that grows out of all proportion. The sanitizers slow
// everything down many times over, so those bounds stretch by this factor under them.
#pragma once

namespace brix::test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kSlowdown = 10;
#else
inline constexpr int kSlowdown = 1;
#endif

}  // namespace brix::test
