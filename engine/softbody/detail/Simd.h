#pragma once
// PLIMMO_WIDE_LOOPS marks a function whose loops run several particles at a time: on x86-64 it is
// compiled twice, for any x86-64 (SSE2, four floats at once) and for AVX2 (eight), and the first call
// picks the one the processor has. Neither uses fused multiply-adds, and both do the same operations in
// the same order, so every machine gets the same particles. Elsewhere the mark does nothing.

#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define PLIMMO_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef PLIMMO_WIDE_LOOPS
#define PLIMMO_WIDE_LOOPS
#endif
