// Turning a simulator value into an integer, defined for every input on both builds: a plain
// cast of NaN, an infinity or a value beyond the type's range is undefined, and the two
// compilers give different results for it. No C runtime call is involved.
#pragma once

#include <cstdint>

// Truncated towards zero. NaN gives 0; values at or beyond the int32 range give its nearer
// end (+inf and 1e300 give INT32_MAX, -inf and -1e300 give INT32_MIN).
constexpr int32_t truncate_to_int32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

static_assert(truncate_to_int32(-2.7) == -2 && truncate_to_int32(2.7) == 2);
static_assert(truncate_to_int32(1e300) == INT32_MAX && truncate_to_int32(-1e300) == INT32_MIN);
static_assert(truncate_to_int32(__builtin_nan("")) == 0);
static_assert(truncate_to_int32(__builtin_inf()) == INT32_MAX && truncate_to_int32(-__builtin_inf()) == INT32_MIN);
