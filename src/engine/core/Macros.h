/*
 * Loops over macro arguments by making the preprocessor scan its own output repeatedly, since a
 * macro does not expand inside itself.
 */
#pragma once

// The extra step expands arguments such as __COUNTER__ first; ## alone would join the bare name.
#define EBRIN_JOIN(a, b) EBRIN_JOIN_EXPANDED(a, b)
#define EBRIN_JOIN_EXPANDED(a, b) a##b

/// Applies a macro to each of up to about 170 arguments.
#define EBRIN_FOR_EACH(macro, ...) __VA_OPT__(EBRIN_RESCAN(EBRIN_FOR_EACH_STEP(macro, __VA_ARGS__)))

#define EBRIN_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(EBRIN_FOR_EACH_AGAIN EBRIN_PARENTHESES(macro, __VA_ARGS__))
// Its parentheses come from another macro, so the call only forms on the next scan, which then
// takes one more argument.
#define EBRIN_FOR_EACH_AGAIN() EBRIN_FOR_EACH_STEP
#define EBRIN_PARENTHESES ()
#define EBRIN_RESCAN(...) EBRIN_RESCAN_64(EBRIN_RESCAN_64(__VA_ARGS__))
#define EBRIN_RESCAN_64(...) EBRIN_RESCAN_16(EBRIN_RESCAN_16(EBRIN_RESCAN_16(EBRIN_RESCAN_16(__VA_ARGS__))))
#define EBRIN_RESCAN_16(...) EBRIN_RESCAN_4(EBRIN_RESCAN_4(EBRIN_RESCAN_4(EBRIN_RESCAN_4(__VA_ARGS__))))
#define EBRIN_RESCAN_4(...) EBRIN_RESCAN_1(EBRIN_RESCAN_1(EBRIN_RESCAN_1(EBRIN_RESCAN_1(__VA_ARGS__))))
#define EBRIN_RESCAN_1(...) __VA_ARGS__

/// Evaluates an expression once, before main.
#define EBRIN_AT_START_UP(...) \
    [[maybe_unused]] static const bool EBRIN_JOIN(kRanAtStartUp, __COUNTER__) = (static_cast<void>(__VA_ARGS__), true)
