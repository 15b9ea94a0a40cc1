#pragma once

// The three things that differ between the 32-bit Windows build and the native one, and
// nothing else: the calling convention of the gauge interface, how a module exports its two
// records, and how the library entry point is reached (framework/entry.cpp).

#if defined(_WIN32) && defined(__i386__)
// Every callback the simulator calls and every service a module calls through PANELS uses
// stdcall on 32-bit Windows, the convention of the simulator's gauge interface.
#define GAUGE_CALL __attribute__((stdcall))
#else
#define GAUGE_CALL
#endif

#if defined(_WIN32)
#define MODULE_EXPORT __declspec(dllexport)
#else
#define MODULE_EXPORT __attribute__((visibility("default")))
#endif
