#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

template <auto Free>
struct Freeing {
    template <class T>
    void operator()(T* object) const
    {
        Free(object);
    }
};

/// Owns an object of a C library, which `Free` releases.
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

} // namespace engine
