/*
 * Wraps Cairo surfaces and contexts in unique_ptr handles whose deleters call the matching Cairo
 * destroy function. The two factories hand each new object straight to such a handle.
 */
#pragma once

#include <cairo.h>

#include <memory>

// Owning handles for Cairo objects, so early returns never leak a surface.
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;

// Defaults to 32-bit premultiplied ARGB. The surface is released when the returned handle goes
// away.
inline SurfacePtr makeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return SurfacePtr(cairo_image_surface_create(format, width, height));
}

inline ContextPtr makeContext(cairo_surface_t* surface) { return ContextPtr(cairo_create(surface)); }
