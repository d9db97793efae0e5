#pragma once

#include <QtGlobal>

// What a shared build of the libraries exports. The libraries are compiled with every
// symbol hidden by default (-fvisibility=hidden -fvisibility-inlines-hidden); each header
// declares its part of the namespace between
//
//     ORVKIT_EXPORT_BEGIN
//     namespace orv {
//     ...
//     } // namespace orv
//     ORVKIT_EXPORT_END
//
// which gives every class, free function, variable and moc meta-object declared there
// default visibility, while what a source file keeps to itself (and the inline functions
// every user compiles anyway) stays out of the libraries' symbol tables. The marks stand
// outside `namespace orv {` because lupdate and Doxygen read a namespace only in that plain
// form; a token between `orv` and `{` would lose the translation contexts.
//
// ORVKIT_EXPORT marks one declaration; the region form exists because the public surface
// is nearly everything in `orv` (tests and users call the window-free rules too), Q_NAMESPACE
// meta-objects and class templates would each need their own mark, and a forgotten mark is a
// link error only a shared build would find. On ELF platforms import and export are the same
// visibility; a DLL platform would need one ORVKIT_EXPORT per declaration and library.
//
// The build defines ORVKIT_BUILDING_LIBRARY for its own sources and, in a shared build,
// ORVKIT_SHARED for everyone who uses the libraries (through the CMake package or
// pkg-config).
#if defined(ORVKIT_BUILDING_LIBRARY) && defined(ORVKIT_SHARED)
#  define ORVKIT_EXPORT Q_DECL_EXPORT
#elif defined(ORVKIT_SHARED)
#  define ORVKIT_EXPORT Q_DECL_IMPORT
#else
#  define ORVKIT_EXPORT
#endif

#if defined(ORVKIT_SHARED) && (defined(__GNUC__) || defined(__clang__))
#  define ORVKIT_EXPORT_BEGIN _Pragma("GCC visibility push(default)")
#  define ORVKIT_EXPORT_END _Pragma("GCC visibility pop")
#else
#  define ORVKIT_EXPORT_BEGIN
#  define ORVKIT_EXPORT_END
#endif
