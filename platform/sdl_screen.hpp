#pragma once

#include <map>
#include <set>

#include "platform/bitmaps.hpp"

namespace lk {

/// Draws with an SDL renderer, on a GPU or without one. Each picture is decoded when it is first needed, at the size
/// that it has on this screen, and the least recently drawn ones are dropped when they outgrow a budget.
class SdlScreen final : public Screen {
public:
    SdlScreen(SDL_Renderer& renderer, Log& log);

    void draw(const DrawList& list) override;
    /// For when the renderer has lost its textures.
    void forgetTextures() { cache_.clear(); }

private:
    struct Bitmap {
        Texture texture;
        SDL_Point size{};
        long lastDrawn = 0;
    };

    /// Pixels of a bitmap for each stage unit.
    Point density() const;
    Surface decode(const Archive& archive, const Picture& picture) const;
    /// Decodes side by side all that the list needs and the cache lacks.
    void decodeMissing(const DrawList& list);
    void drawPicture(const DrawItem& item, const Picture& picture);
    void drawText(const DrawItem& item, const Text& text);
    /// Null if `make` throws.
    template <class Make>
    const Bitmap* bitmap(const Archive* archive, const std::string& key, const Make& make);
    void blit(const Bitmap& bitmap, const Rect& rect, const DrawItem& item);
    void keepWithinBudget();

    SDL_Renderer& renderer_;
    Log& log_;
    bool onGpu_;
    Typesetter typesetter_;
    SDL_Point output_{};
    Matrix toScreen_;
    std::map<std::string, Bitmap> cache_;
    std::set<std::string> damaged_;
    const Archive* reported_ = nullptr;  ///< only compared: a damaged module gets one line
    long frame_ = 0;
};

/// A screen in memory, drawn by SDL's software renderer.
class OffScreen final : public Screen {
public:
    OffScreen(int width, int height, Log& log);

    void draw(const DrawList& list) override { screen_.draw(list); }
    SDL_Surface& pixels() const { return *surface_; }
    void savePng(const std::string& file) const;

private:
    Surface surface_;
    Renderer renderer_;
    SdlScreen screen_;
};

}  // namespace lk
