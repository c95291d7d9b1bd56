/*
 * Draws a list of pictures and lines of text, back to front, from a cache of textures. A frame
 * first decodes its missing pictures on several threads, then makes textures and draws on the
 * calling thread alone, and last drops what exceeds the budget. Bitmaps are made for the present
 * output size, so a new size empties the cache. Keys that could not be made are kept apart and not
 * tried again. OffScreen runs the same code over a surface in memory.
 */
#include "platform/sdl_screen.hpp"

#include <SDL_image.h>

#include <future>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lk {
namespace {

// The most pixels per stage unit that a picture is decoded at for a GPU, which enlarges the rest.
constexpr double bakedPixelsPerUnit = 1.5;
// The cache may hold this many times the output's pixels: 2,764,800 for an output of 1280 by 720.
constexpr double budgetInScreens = 3;
constexpr std::size_t mostAssistants = 2;
constexpr double largeSprite = 40'000;  // pixels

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
    // The width is the difference of two rounded edges, not a rounded width. From x 10.4 with
    // width 5.3 it is 16 - 10 = 6, and a neighbour that starts at 15.7 starts at pixel 16, without
    // a gap.
    return {whole(r.x), whole(r.y), whole(r.right()) - whole(r.x), whole(r.bottom()) - whole(r.y)};
}

bool turned(const Matrix& m) {
    return std::abs(m.b) + std::abs(m.c) > 1e-6;
}

}  // namespace

SdlScreen::SdlScreen(SDL_Renderer& renderer, Log& log) : renderer_(renderer), log_(log), onGpu_(onGpu(renderer)) {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);  // before any thread does
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);  // or each decoding thread keeps a heap of its own, some 10 MiB in all
#endif
}

void SdlScreen::draw(const DrawList& list) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    if (output.x != output_.x || output.y != output_.y) cache_.clear();
    output_ = output;
    toScreen_ = {.a = output.x / stageRect.w, .d = output.y / stageRect.h};
    ++frame_;

    decodeMissing(list);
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
const SdlScreen::Bitmap* SdlScreen::bitmap(const Archive* archive, const std::string& key, const Make& make) {
    if (damaged_.contains(key)) return nullptr;
    if (!cache_.contains(key)) {
        try {
            // For a picture decoded ahead, this is where an error from another thread is thrown
            // again, to be caught below like any other.
            const Surface surface = make();
            Texture texture(required(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "no texture"));
            cache_[key] = {std::move(texture), {surface->w, surface->h}};
        } catch (const std::exception& error) {
            // Only a change of archive is reported, so a module with many bad pictures gives one
            // line in a row.
            if (std::exchange(reported_, archive) != archive) {
                log_.notice(std::string("a module is damaged, and not all of it can be drawn: ") + error.what());
            }
            damaged_.insert(key);
            return nullptr;
        }
    }
    Bitmap& found = cache_.at(key);
    // Marks the bitmap as part of this frame, which keeps it from being dropped by
    // keepWithinBudget.
    found.lastDrawn = frame_;
    return &found;
}

Point SdlScreen::density() const {
    // A GPU enlarges for nothing; without one, a bitmap of just the right size is drawn fastest.
    const double most = onGpu_ ? bakedPixelsPerUnit : std::numeric_limits<double>::max();
    // At a scale of 2 a GPU gets 1.5 pixels per unit, and the software renderer gets 2. Both axes
    // are limited separately.
    return {std::min(toScreen_.a, most), std::min(toScreen_.d, most)};
}

Surface SdlScreen::decode(const Archive& archive, const Picture& picture) const {
    return decodePicture(archive, picture, std::max(1, whole(picture.rect.w * density().x)),
                         std::max(1, whole(picture.rect.h * density().y)));
}

void SdlScreen::decodeMissing(const DrawList& list) {
    std::vector<std::packaged_task<Surface()>> tasks;
    std::map<std::string, std::pair<const Archive*, std::future<Surface>>> results;
    for (const auto& item : list) {
        const auto* picture = std::get_if<Picture>(&item.content);
        // A file that occurs several times in the list is decoded once, for the first item that
        // shows it.
        if (picture == nullptr || cache_.contains(picture->file) || damaged_.contains(picture->file) ||
            results.contains(picture->file)) {
            continue;
        }
        // The task refers to the list's own items, which is sound because every result is awaited
        // before this method returns.
        tasks.emplace_back([this, &item, picture] { return decode(*item.archive, *picture); });
        results[picture->file] = {item.archive, tasks.back().get_future()};
    }
    if (tasks.empty()) return;

    // This thread takes the first, which is the background, and others the sprites.
    std::atomic<std::size_t> next = 1;
    // The atomic counter gives each index to one thread only. It starts at 1 because the calling
    // thread runs task 0 itself.
    const auto work = [&] {
        for (auto i = next++; i < tasks.size(); i = next++) tasks[i]();
    };
    // Five tasks get min(4, 2) = 2 assistants, and a single task gets none. Being declared after
    // the tasks and the counter, the threads are joined before those are destroyed.
    std::vector<std::jthread> assistants;
    while (assistants.size() < std::min(tasks.size() - 1, mostAssistants)) assistants.emplace_back(work);
    tasks.front()();
    work();
    // Textures are made here and not in the tasks, since an SDL renderer belongs to one thread.
    // Each get() waits for its picture if an assistant is still at it.
    for (auto& [file, result] : results) {
        bitmap(result.first, file, [&surface = result.second] { return surface.get(); });
    }
}

void SdlScreen::drawPicture(const DrawItem& item, const Picture& picture) {
    const auto plain = [&] { return decode(*item.archive, picture); };
    if (!item.glow) {
        if (const Bitmap* found = bitmap(item.archive, picture.file, plain)) blit(*found, picture.rect, item);
        return;
    }
    const Glow& glow = *item.glow;
    // Every combination of colour, alpha and blur is a bitmap of its own, apart from the plain
    // picture under its file name.
    const auto key = picture.file + " glow " + std::to_string(glow.colour) + ' ' + std::to_string(glow.alpha) + ' ' +
                     std::to_string(glow.blur);
    if (const Bitmap* found =
            bitmap(item.archive, key, [&] { return glowAround(*plain(), glow, whole(glow.blur * density().y)); })) {
        // The halo reaches beyond the picture by the blur on each side, so its rectangle grows as
        // much.
        blit(*found, picture.rect.grown(glow.blur), item);
    }
}

void SdlScreen::drawText(const DrawItem& item, const Text& text) {
    const auto key = text.words + ' ' + std::to_string(text.size) + ' ' + std::to_string(text.colour);
    const Bitmap* found = bitmap(item.archive, key, [&] { return typesetter_.line(*item.archive, text, toScreen_.d); });
    if (found == nullptr) return;
    // The line was set at screen scale, so dividing by it gives stage units: 300 pixels at a scale
    // of 1.5 are 200 units. The line is centred unless the alignment moves it.
    Rect line = Rect::around(text.rect.centre(), found->size.x / toScreen_.d, found->size.y / toScreen_.d);
    if (text.align == Text::Align::start) line.x = text.rect.x;
    if (text.align == Text::Align::end) line.x = text.rect.right() - line.w;
    blit(*found, line, item);
}

void SdlScreen::blit(const Bitmap& bitmap, const Rect& rect, const DrawItem& item) {
    SDL_Texture* texture = bitmap.texture.get();
    const auto alpha = static_cast<Uint8>(whole(std::min(item.alpha, 1.0) * 255));
    // Alpha has no effect on a texture that SDL copies without blending, as it may do with opaque
    // pictures.
    if (alpha < 255) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const Matrix m = toScreen_ * item.matrix;
    // The lengths of the two transformed axes give the drawn size whatever the rotation.
    const double width = rect.w * std::hypot(m.a, m.b);
    const double height = rect.h * std::hypot(m.c, m.d);
    if (width < 1 || height < 1) return;

    // The dot product of the axes is 0 while they stay at right angles. The limit of .02 allows a
    // little over one degree of deviation, so rounding errors do not count as shear.
    const bool sheared = std::abs(m.a * m.c + m.b * m.d) > .02 * std::hypot(m.a, m.b) * std::hypot(m.c, m.d);
    // A sheared bitmap carries its alpha in the vertices instead.
    SDL_SetTextureAlphaMod(texture, sheared ? 255 : alpha);
    // Without a GPU, smooth turning takes four times as long; a large sprite turns only in passing.
    const bool rough = !onGpu_ && turned(m) && width * height > largeSprite;
    SDL_SetTextureScaleMode(texture, rough ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (!turned(m) && m.a > 0 && m.d > 0) {
        SDL_Rect target = pixelRect(m.box(rect));
        // Rounding must not turn a plain copy into a stretch.
        if (std::abs(target.w - bitmap.size.x) <= 1) target.w = bitmap.size.x;
        if (std::abs(target.h - bitmap.size.y) <= 1) target.h = bitmap.size.y;
        SDL_RenderCopy(&renderer_, texture, nullptr, &target);
    } else if (!sheared) {
        const SDL_Rect target = pixelRect(Rect::around(m.apply(rect.centre()), width, height));
        // SDL turns the upright target about its centre. A negative determinant means a mirror
        // image: with a = -1 and d = 1 the angle is 180 degrees, and the vertical flip makes of
        // that a plain left-to-right mirroring.
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &target, std::atan2(m.b, m.a) * 180 / std::numbers::pi, nullptr,
                         m.a * m.d < m.b * m.c ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    } else {
        const auto corners = m.corners(rect);
        const auto vertex = [&](int i, float u, float v) {
            return SDL_Vertex{{float(corners.at(i).x), float(corners.at(i).y)}, {255, 255, 255, alpha}, {u, v}};
        };
        const std::array vertices{vertex(0, 0, 0), vertex(1, 1, 0), vertex(2, 1, 1), vertex(3, 0, 1)};
        // The two triangles share the diagonal from corner 0 to corner 2.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(&renderer_, texture, vertices.data(), vertices.size(), triangles.data(), triangles.size());
    }
}

void SdlScreen::keepWithinBudget() {
    // Multiplied as double, so a large size cannot overflow an int.
    const auto area = [](SDL_Point size) { return double(size.x) * size.y; };
    double held = 0;
    for (const auto& entry : cache_) held += area(entry.second.size);
    while (held > budgetInScreens * area(output_)) {
        const auto oldest =
            std::ranges::min_element(cache_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        // If even the oldest bitmap belongs to this frame, all do, and they stay although the
        // budget is exceeded; otherwise the next frame would have to make them again.
        if (oldest->second.lastDrawn == frame_) return;
        held -= area(oldest->second.size);
        cache_.erase(oldest);
    }
}

// The renderer draws into the surface, and the screen uses the renderer, so the members must be
// declared in this order: they are destroyed in reverse.
OffScreen::OffScreen(int width, int height, Log& log)
    : surface_(blankSurface(width, height, SDL_PIXELFORMAT_RGB888)),
      renderer_(required(SDL_CreateSoftwareRenderer(surface_.get()), "no renderer")),
      screen_(*renderer_, log) {}

void OffScreen::savePng(const std::string& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file);
}

}  // namespace lk
