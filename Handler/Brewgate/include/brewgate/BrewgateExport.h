#ifndef BREWGATE_EXPORT_H
#define BREWGATE_EXPORT_H

// The libraries are built with hidden default visibility; only what carries
// BREWGATE_API is part of their interface. Both libraries and their hosts see
// the same definition: with the GNU toolchain an exported name is simply one
// of default visibility, whether it is being defined or used.
#if defined(__GNUC__)
#define BREWGATE_API __attribute__((visibility("default")))
#else
#define BREWGATE_API
#endif

#endif
