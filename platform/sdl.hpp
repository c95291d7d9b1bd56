#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "runtime/owned.hpp"

namespace lk {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws SDL's own account of why there is no handle.
template <class T>
T* required(T* handle, const std::string& what) {
    if (handle == nullptr) throw std::runtime_error(what + ": " + SDL_GetError());
    return handle;
}

/// A stream over bytes that outlive it, for a loader that frees it.
inline SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

inline Surface blankSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Surface(required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "no memory for a picture"));
}

}  // namespace lk
