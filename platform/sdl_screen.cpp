#include "platform/sdl_screen.hpp"

#include <SDL_image.h>

namespace lk {
namespace {

constexpr double bakedPixelsPerUnit = 1.5;
constexpr double budgetInScreens = 3;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

bool onGpu(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

/// A rectangle of the output, with edges that meet those of its neighbours.
SDL_Rect pixelRect(const Rect& r) {
    return {whole(r.x), whole(r.y), whole(r.right()) - whole(r.x), whole(r.bottom()) - whole(r.y)};
}

bool upright(const Matrix& m) {
    return std::abs(m.b) + std::abs(m.c) < 1e-6 && m.a > 0 && m.d > 0;
}

}  // namespace

void SdlScreen::draw(const DrawList& list) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    if (output.x != output_.x || output.y != output_.y) cache_.clear();
    output_ = output;
    toScreen_ = {.a = output.x / stageRect.w, .d = output.y / stageRect.h};
    ++frame_;

    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    for (const auto& item : list) {
        if (const auto* picture = std::get_if<Picture>(&item.content)) {
            drawPicture(item, *picture);
        } else {
            drawText(item, std::get<Text>(item.content));
        }
    }
    SDL_RenderPresent(&renderer_);
    keepWithinBudget();
}

template <class Make>
const SdlScreen::Bitmap* SdlScreen::bitmap(const std::string& key, const Make& make) {
    if (damaged_.contains(key)) return nullptr;
    if (!cache_.contains(key)) {
        try {
            const Surface surface = make();
            Texture texture(required(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "no texture"));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            cache_[key] = {std::move(texture), {surface->w, surface->h}};
        } catch (const std::exception& error) {
            log_.notice(std::string("cannot draw a picture: ") + error.what());
            damaged_.insert(key);
            return nullptr;
        }
    }
    Bitmap& found = cache_.at(key);
    found.lastDrawn = frame_;
    return &found;
}

void SdlScreen::drawPicture(const DrawItem& item, const Picture& picture) {
    // A GPU enlarges for nothing; without one, a bitmap of just the right size is drawn fastest.
    const double most = onGpu(renderer_) ? bakedPixelsPerUnit : std::numeric_limits<double>::max();
    const Point density{std::min(toScreen_.a, most), std::min(toScreen_.d, most)};
    const auto decode = [&] {
        return decodePicture(*item.archive, picture, std::max(1, whole(picture.rect.w * density.x)),
                             std::max(1, whole(picture.rect.h * density.y)));
    };
    if (!item.glow) {
        if (const Bitmap* found = bitmap(picture.file, decode)) blit(*found, picture.rect, item);
        return;
    }
    const Glow& glow = *item.glow;
    const auto key = picture.file + " glow " + std::to_string(glow.colour) + ' ' + std::to_string(glow.blur);
    if (const Bitmap* found = bitmap(key, [&] { return glowAround(*decode(), glow, whole(glow.blur * density.y)); })) {
        blit(*found, picture.rect.grown(glow.blur), item);
    }
}

void SdlScreen::drawText(const DrawItem& item, const Text& text) {
    const auto key = text.words + ' ' + std::to_string(text.size) + ' ' + std::to_string(text.colour);
    const Bitmap* found = bitmap(key, [&] { return typesetter_.line(*item.archive, text, toScreen_.d); });
    if (found == nullptr) return;
    Rect line = Rect::around(text.rect.centre(), found->size.x / toScreen_.d, found->size.y / toScreen_.d);
    if (text.align == Text::Align::start) line.x = text.rect.x;
    if (text.align == Text::Align::end) line.x = text.rect.right() - line.w;
    blit(*found, line, item);
}

void SdlScreen::blit(const Bitmap& bitmap, const Rect& rect, const DrawItem& item) {
    SDL_Texture* texture = bitmap.texture.get();
    const auto alpha = static_cast<Uint8>(whole(std::min(item.alpha, 1.0) * 255));
    if (alpha < 255) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const Matrix m = toScreen_ * item.matrix;
    const double width = rect.w * std::hypot(m.a, m.b);
    const double height = rect.h * std::hypot(m.c, m.d);
    if (width < 1 || height < 1) return;

    const bool sheared = std::abs(m.a * m.c + m.b * m.d) > .02 * std::hypot(m.a, m.b) * std::hypot(m.c, m.d);
    SDL_SetTextureAlphaMod(texture, sheared ? 255 : alpha);
    if (upright(m)) {
        SDL_Rect target = pixelRect(m.box(rect));
        // Rounding must not turn a plain copy into a stretch.
        if (std::abs(target.w - bitmap.size.x) <= 1) target.w = bitmap.size.x;
        if (std::abs(target.h - bitmap.size.y) <= 1) target.h = bitmap.size.y;
        SDL_RenderCopy(&renderer_, texture, nullptr, &target);
    } else if (!sheared) {
        const SDL_Rect target = pixelRect(Rect::around(m.apply(rect.centre()), width, height));
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &target, std::atan2(m.b, m.a) * 180 / std::numbers::pi, nullptr,
                         m.a * m.d < m.b * m.c ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    } else {
        const auto corners = m.corners(rect);
        const auto vertex = [&](int i, float u, float v) {
            return SDL_Vertex{{float(corners.at(i).x), float(corners.at(i).y)}, {255, 255, 255, alpha}, {u, v}};
        };
        const std::array vertices{vertex(0, 0, 0), vertex(1, 1, 0), vertex(2, 1, 1), vertex(3, 0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(&renderer_, texture, vertices.data(), vertices.size(), triangles.data(), triangles.size());
    }
}

void SdlScreen::keepWithinBudget() {
    const auto area = [](SDL_Point size) { return double(size.x) * size.y; };
    double held = 0;
    for (const auto& entry : cache_) held += area(entry.second.size);
    while (held > budgetInScreens * area(output_)) {
        const auto oldest =
            std::ranges::min_element(cache_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (oldest->second.lastDrawn == frame_) return;
        held -= area(oldest->second.size);
        cache_.erase(oldest);
    }
}

OffScreen::OffScreen(int width, int height, Log& log)
    : surface_(blankSurface(width, height, SDL_PIXELFORMAT_RGB888)),
      renderer_(required(SDL_CreateSoftwareRenderer(surface_.get()), "no renderer")),
      screen_(*renderer_, log) {}

void OffScreen::savePng(const std::string& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file);
}

}  // namespace lk
