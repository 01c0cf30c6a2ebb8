// Marks what the library exports to its host. The library builds with hidden
// visibility, so a class or function without this mark stays internal.
#pragma once

#if defined(__GNUC__)
#define KT_EXPORT __attribute__((visibility("default")))
#else
#define KT_EXPORT
#endif
