// The SDL2 renderer behind drawing: accelerated with vsync in a window, software on an off-screen
// surface for headless screenshots. Text comes from SDL2_ttf, cached as textures.
#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/render/batch.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_atlas.h"
#include "platform/services/atomic_file.h"

namespace kb {

// A frame runs through render(): upload_pages brings the atlas textures in line with the sprite
// library, then a software target copies quads one by one over a kept backdrop, while other
// targets send batched triangles. Texture ids tie the parts together: zero and up index the atlas
// pages, negative ids name slots of the text cache, and texture_of resolves both. text_texture
// fills that cache, and trim_text_cache advances the frame counter by which its entries age. For a
// window, the picture is read back after render() and before present().
static_assert(sizeof(BatchVertex) == sizeof(SDL_Vertex) &&
                  offsetof(BatchVertex, u) == offsetof(SDL_Vertex, tex_coord) &&
                  offsetof(BatchVertex, r) == offsetof(SDL_Vertex, color),
              "batch vertices go to SDL as they are");

// The environment setting is read on each call, ahead of the cache, and an empty value counts as
// unset.
std::string find_font_file(bool bold) {
  if (const char* env = std::getenv(bold ? "KB_FONT_BOLD" : "KB_FONT"); env && *env) return env;
  // Looked up once per process, through a private configuration that is released afterwards.
  static std::mutex lock;
  // Slot 0 is regular, slot 1 bold. An empty string means not looked up yet.
  static std::string cached[2];
  std::lock_guard<std::mutex> guard(lock);
  std::string& found = cached[bold ? 1 : 0];
  if (!found.empty()) return found;
  // The game's own font package puts it here; asking fontconfig means reading every font on the
  // system (a tenth of a second or more), so it is asked only when the file is elsewhere.
  const char* packaged = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Opening the file serves as the test that it exists, so the handle is closed at once.
  if (SDL_RWops* f = SDL_RWFromFile(packaged, "rb")) {
    SDL_RWclose(f);
    return found = packaged;
  }
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(
        bold ? "DejaVu Sans:weight=bold" : "DejaVu Sans:weight=regular"));
    if (pat) {
      // FcFontMatch expects a pattern that has been through both substitutions: the
      // configuration's rules, then the defaults for whatever is still unset.
      FcConfigSubstitute(config, pat, FcMatchPattern);
      FcDefaultSubstitute(pat);
      FcResult result;
      if (FcPattern* match = FcFontMatch(config, pat, &result)) {
        // The string belongs to the match pattern, so it is copied into the cache before that
        // pattern is destroyed.
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
          found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
  }
  // With no match the packaged path is stored anyway: the slow search is not repeated, and the
  // failure shows up when the font is opened.
  if (found.empty()) found = packaged;
  return found;
}

// The SDL and font state of one target. The window is only borrowed, so the destructor leaves it
// alone.
struct RenderTarget::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // off-screen targets own their surface
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  bool vsync = false;
  int w = 0, h = 0;
  std::vector<SDL_Texture*> pages;
  // Runs parallel to pages: the same index gives the size of the same page, even where the texture
  // is null.
  std::vector<std::pair<int, int>> page_sizes;  // pages are as tall as what they hold
  std::uint64_t pages_generation = 0;

  bool ttf_ok = false;
  std::string font_files[2];
  // Open fonts by pixel size, regular then bold. A null entry records a size that could not be
  // opened.
  std::map<int, TTF_Font*> fonts[2];
  struct TextEntry {
    std::string key;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t last_used = 0;
  };
  // A slot's position is its text id, so a dropped entry is emptied in place and its number goes
  // to free_slots; erasing it would shift the ids of the others.
  std::vector<TextEntry> texts;
  std::unordered_map<std::string, int> text_index;
  std::vector<int> free_slots;
  // Counts the calls of trim_text_cache and serves as the clock for last_used.
  std::uint64_t frame = 0;
  std::uint64_t text_generation = 0;

  Batches batches;
  // Software targets keep the world's backdrop (what is drawn behind sorting order 0) as one
  // picture while it shows the same as last frame: a still camera costs one copy for it.
  SDL_Texture* backdrop = nullptr;
  std::vector<DrawQuad> kept, last_backdrop;  // what the picture holds; the last backdrop
  std::uint64_t backdrop_pages = 0;
  int backdrop_w = 0, backdrop_h = 0;
  Color backdrop_clear{};

  // The order matters: textures go before the renderer that made them, fonts before TTF_Quit, and
  // the surface last because the renderer draws into it.
  ~Impl() {
    for (auto* t : pages) SDL_DestroyTexture(t);
    for (auto& e : texts)
      if (e.tex) SDL_DestroyTexture(e.tex);
    for (auto& set : fonts)
      for (auto& [size, f] : set) TTF_CloseFont(f);
    if (backdrop) SDL_DestroyTexture(backdrop);
    if (ttf_ok) TTF_Quit();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  // A failure here does not fail the target: font() then gives null, text_texture() gives 0, and
  // sprites still draw.
  void init_text() {
    ttf_ok = TTF_Init() == 0;
    if (!ttf_ok) log_warn("text: SDL2_ttf cannot start: ", TTF_GetError());
    font_files[0] = find_font_file(false);
    font_files[1] = find_font_file(true);
  }

  TTF_Font* font(int px, bool bold) {
    if (!ttf_ok) return nullptr;
    auto& set = fonts[bold ? 1 : 0];
    auto it = set.find(px);
    if (it != set.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_files[bold ? 1 : 0].c_str(), px);
    // Without a usable bold file the regular one stands in, cached under the bold set.
    if (!f && bold) f = TTF_OpenFont(font_files[0].c_str(), px);
    if (!f) {
      // Static, so the warning appears once per process, whatever the number of sizes or targets.
      static bool told = false;
      if (!told)
        log_warn("text: cannot open font ", font_files[bold ? 1 : 0], ": ", TTF_GetError());
      told = true;
    } else {
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // Null is stored too, so a font that fails to open is not tried again for every text drawn.
    set[px] = f;
    return f;
  }

  // Gives null for a page index out of range, a page whose texture could not be made, or a text
  // slot that is empty. Callers must be ready for that.
  SDL_Texture* texture_of(int id, int* tw, int* th) {
    if (id >= 0) {
      if (id >= static_cast<int>(pages.size())) return nullptr;
      *tw = page_sizes[static_cast<std::size_t>(id)].first;
      *th = page_sizes[static_cast<std::size_t>(id)].second;
      return pages[static_cast<std::size_t>(id)];
    }
    // Text ids start at -1, since 0 is a page: -1 is slot 0 and -5 is slot 4.
    std::size_t slot = static_cast<std::size_t>(-id - 1);
    if (slot >= texts.size() || !texts[slot].tex) return nullptr;
    *tw = texts[slot].w, *th = texts[slot].h;
    return texts[slot].tex;
  }

  // Draws the quads from `from` up to but not including `to`, in list order, so later ones cover
  // earlier ones.
  void copy_quads(const std::vector<DrawQuad>& quads, std::size_t from, std::size_t to) {
    // The start value matches no real texture id, so the first quad does a lookup; after that,
    // runs of quads with the same texture share one.
    int current = 0x7fffffff, tw = 1, th = 1;
    SDL_Texture* tex = nullptr;
    for (std::size_t i = from; i < to; ++i) {
      const DrawQuad& q = quads[i];
      if (q.texture != current) current = q.texture, tex = texture_of(q.texture, &tw, &th);
      if (!tex) continue;
      // Tint and alpha are state of the texture, not of the copy, so they are set for each quad:
      // two sprites on one page may differ.
      SDL_SetTextureColorMod(tex, q.r, q.g, q.b);
      SDL_SetTextureAlphaMod(tex, q.a);
      // The source is in whole pixels and at least one wide and high: a width of 0.3 would round
      // to 0 and is raised to 1.
      SDL_Rect src{static_cast<int>(std::lround(q.sx)), static_cast<int>(std::lround(q.sy)),
                   std::max(1, static_cast<int>(std::lround(q.sw))),
                   std::max(1, static_cast<int>(std::lround(q.sh)))};
      // Quads are placed by their centre: cx 100 with width 40 starts at 80.
      SDL_FRect dst{q.cx - q.w * 0.5f, q.cy - q.h * 0.5f, q.w, q.h};
      // An upright copy at its own size (text, most sprites) goes straight into the frame; the
      // rotating copy scales into a picture of its own first, for the filtering.
      if (q.angle == 0.0f && q.flip == 0 && std::fabs(q.w - static_cast<float>(src.w)) < 0.5f &&
          std::fabs(q.h - static_cast<float>(src.h)) < 0.5f) {
        // Size and place both snap to whole pixels, so nothing is filtered. With a source 40 wide,
        // a quad 40.4 wide comes here and is drawn 40 wide; one 40.6 wide takes the scaling copy
        // below.
        const SDL_Rect at{static_cast<int>(std::lround(dst.x)),
                          static_cast<int>(std::lround(dst.y)), src.w, src.h};
        SDL_RenderCopy(renderer, tex, &src, &at);
        continue;
      }
      // The null centre makes SDL turn the quad about the middle of dst, which is the quad's own
      // centre.
      SDL_RenderCopyExF(renderer, tex, &src, &dst, q.angle, nullptr,
                        static_cast<SDL_RendererFlip>(q.flip));
    }
  }

  // Draws the backdrop: the world's quads below sorting order 0, first in the sorted list. The
  // part of it that showed the same in the last frame (the sky behind drifting clouds, the whole
  // of it under a still camera) is kept as one picture and copied; returns the first quad left to
  // draw. A renderer without target textures draws everything as it is.
  std::size_t draw_backdrop(const DrawList& list, std::uint64_t pages_now, Color clear) {
    const auto& quads = list.quads();
    // Counting stops at the first quad that does not belong, which is enough only because the list
    // is sorted.
    std::size_t n = 0;
    while (n < quads.size() && quads[n].layer == 0 && quads[n].order < 0) ++n;
    // Only an unbroken run from the front counts: if the third of five quads moved, still is 2,
    // though the last two did not change.
    std::size_t still = 0;  // how much of the backdrop the last frame showed the same
    while (still < n && still < last_backdrop.size() && quads[still] == last_backdrop[still])
      ++still;
    // Updated before any early return, so the next frame compares with this one even when no
    // picture is used.
    last_backdrop.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(n));
    // The picture holds the clear colour and the art of one atlas generation at one size. A change
    // in any of these makes it stale even if the quads are equal.
    if (backdrop_pages != pages_now || !(backdrop_clear == clear) || backdrop_w != w ||
        backdrop_h != h)
      kept.clear();
    if (still == 0) return 0;
    // The picture can stand in only for the first quads of this frame, as the copy covers the
    // whole target.
    const bool kept_fits =
        !kept.empty() && kept.size() <= n && std::equal(kept.begin(), kept.end(), quads.begin());
    // Five quads under a still camera: the first frame has nothing to compare and draws directly,
    // the second finds still = 5 and makes the picture, the third only copies it. If the third
    // quad then moves, still drops to 2, the picture is made again with two quads, and the caller
    // draws from index 2.
    if (!kept_fits || kept.size() != still) {
      if (!backdrop || backdrop_w != w || backdrop_h != h) {
        if (backdrop) SDL_DestroyTexture(backdrop);
        backdrop =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        backdrop_w = w, backdrop_h = h;
        if (!backdrop) return 0;
        // The picture already includes the clear colour, so its copy replaces pixels instead of
        // blending.
        SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
      }
      // Returning 0 is a full fallback: render() has already cleared the frame and then draws
      // every quad itself.
      if (SDL_SetRenderTarget(renderer, backdrop) != 0) return 0;
      SDL_SetRenderDrawColor(renderer, to_byte(clear.r), to_byte(clear.g), to_byte(clear.b), 255);
      SDL_RenderClear(renderer);
      copy_quads(quads, 0, still);
      // Drawing must return to the frame before the copy below, as a texture cannot be source and
      // target at once.
      SDL_SetRenderTarget(renderer, nullptr);
      // Recorded only once the picture is drawn, so the early returns above do not claim contents
      // it lacks.
      kept.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(still));
      backdrop_pages = pages_now;
      backdrop_clear = clear;
    }
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    return kept.size();
  }

  // Rebuilds all page textures when the library's generation has changed; otherwise it costs one
  // comparison.
  void upload_pages(const SpriteLibrary& lib) {
    if (pages_generation == lib.generation()) return;
    for (auto* t : pages) SDL_DestroyTexture(t);
    pages.clear();
    page_sizes.clear();
    for (const AtlasPage& p : lib.pages()) {
      page_sizes.emplace_back(p.width, p.height);
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                         SDL_TEXTUREACCESS_STATIC, p.width, p.height);
      if (!t) {
        log_warn("art: cannot create an atlas texture: ", SDL_GetError());
      } else {
        // Rows are packed at four bytes a pixel, so a page 1024 wide has a pitch of 4096.
        SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      }
      // A failed page is pushed as null to keep index and texture id equal for the pages after it.
      pages.push_back(t);
    }
    pages_generation = lib.generation();
  }
};

RenderTarget::RenderTarget(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
RenderTarget::~RenderTarget() = default;

namespace {

SDL_Renderer* make_window_renderer(SDL_Window* window, bool software) {
  SDL_Renderer* r = nullptr;
  if (!software)
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return r;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::for_window(SDL_Window* window, std::string* error) {
  return window_target(window, false, error);
}

std::unique_ptr<RenderTarget> RenderTarget::for_window_software(SDL_Window* window,
                                                                std::string* error) {
  return window_target(window, true, error);
}

std::unique_ptr<RenderTarget> RenderTarget::window_target(SDL_Window* window, bool software,
                                                          std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->window = window;
  impl->renderer = make_window_renderer(window, software);
  if (!impl->renderer) {
    if (error) *error = cat("cannot create a renderer: ", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->renderer, &info);
  // Taken from the renderer, not from the argument, since an accelerated request may have fallen
  // back to software. It selects the drawing path in render().
  impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  log_info("video: renderer ", info.name, impl->vsync ? " with vsync" : " without vsync");
  impl->init_text();
  std::unique_ptr<RenderTarget> t(new RenderTarget(std::move(impl)));
  t->refresh_size();
  return t;
}

std::unique_ptr<RenderTarget> RenderTarget::offscreen(int width, int height, std::string* error) {
  auto impl = std::make_unique<Impl>();
  // Sizes outside the range are adjusted, not refused: 0 becomes 1 and 20000 becomes 16384.
  width = clamp_value(width, 1, 16384), height = clamp_value(height, 1, 16384);
  // The same pixel format that encode_png takes, so save_png can encode this surface without a
  // conversion.
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  // Covers a failed surface too, as the renderer then stays null. Impl's destructor frees whatever
  // was made.
  if (!impl->renderer) {
    if (error) *error = cat("cannot create an off-screen renderer: ", SDL_GetError());
    return nullptr;
  }
  impl->software = true;
  impl->w = width, impl->h = height;
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  impl->init_text();
  return std::unique_ptr<RenderTarget>(new RenderTarget(std::move(impl)));
}

int RenderTarget::width() const {
  return impl_->w;
}
int RenderTarget::height() const {
  return impl_->h;
}
bool RenderTarget::software() const {
  return impl_->software;
}
std::string RenderTarget::name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name ? info.name : "unknown";
}
bool RenderTarget::vsync() const {
  return impl_->vsync;
}

void RenderTarget::refresh_size() {
  // An off-screen target keeps the size it was made with.
  if (impl_->window) SDL_GetRendererOutputSize(impl_->renderer, &impl_->w, &impl_->h);
}

void RenderTarget::render(const DrawList& list, const SpriteLibrary& sprites, Color clear) {
  Impl& m = *impl_;
  // Comes before any drawing, because the quads' page ids refer to the library's current pages.
  m.upload_pages(sprites);
  SDL_SetRenderDrawColor(m.renderer, to_byte(clear.r), to_byte(clear.g), to_byte(clear.b), 255);
  SDL_RenderClear(m.renderer);
  if (m.software) {
    // The software renderer filters copies but not triangles: each quad goes as a copy.
    const std::size_t first = m.draw_backdrop(list, sprites.generation(), clear);
    m.copy_quads(list.quads(), first, list.size());
  } else {
    // The callback gives the batcher each texture's size and answers false for an id that has no
    // texture.
    build_batches(
        list, [&](int id, int* w, int* h) { return m.texture_of(id, w, h) != nullptr; }, m.batches);
    // The cast relies on the matching layouts asserted at the top.
    const auto* verts = reinterpret_cast<const SDL_Vertex*>(m.batches.vertices.data());
    for (const Batch& b : m.batches.batches) {
      int tw, th;
      // Every call gets the whole vertex array, and the batch picks its part by indices:
      // first_index 12 with index_count 6 draws the two triangles at indices 12 to 17.
      SDL_RenderGeometry(m.renderer, m.texture_of(b.texture, &tw, &th), verts,
                         static_cast<int>(m.batches.vertices.size()),
                         m.batches.indices.data() + b.first_index, b.index_count);
    }
  }
  // SDL may queue drawing commands. The flush puts the pixels into the off-screen surface, which
  // save_png reads directly.
  SDL_RenderFlush(m.renderer);
}

void RenderTarget::present() {
  if (impl_->window) SDL_RenderPresent(impl_->renderer);
}

namespace {

// Encodes 32-bit xRGB pixels (SDL's ARGB8888, cairo's RGB24: the same bytes) as an opaque PNG in
// memory, so that it can then be written with every error checked.
bool encode_png(SDL_Surface* shot, std::vector<std::uint8_t>* out, std::string* why) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, shot->w);
  // Cairo reads the pixels where they lie, so format and row length must agree exactly; other
  // layouts are refused, not converted.
  if (shot->format->format != SDL_PIXELFORMAT_ARGB8888 || shot->pitch != stride) {
    *why = "unexpected pixel layout";
    return false;
  }
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(shot->pixels), CAIRO_FORMAT_RGB24, shot->w, shot->h, stride);
  // Cairo delivers the PNG in pieces. The lambda captures nothing so that it can be a C callback;
  // the output vector arrives as the closure.
  auto append = [](void* closure, const unsigned char* data, unsigned int n) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
    v->insert(v->end(), data, data + n);
    return CAIRO_STATUS_SUCCESS;
  };
  // Cairo reports a failed creation through the surface's status, not a null pointer.
  cairo_status_t status = cairo_surface_status(image);
  if (status == CAIRO_STATUS_SUCCESS)
    status = cairo_surface_write_to_png_stream(image, append, out);
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS) *why = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool RenderTarget::save_png(const std::string& path, std::string* error) {
  Impl& m = *impl_;
  // An off-screen target is encoded from its own surface; a window has none, so its pixels are
  // first read into a temporary one.
  SDL_Surface* shot = m.surface;
  SDL_Surface* owned = nullptr;
  if (!shot) {
    owned = SDL_CreateRGBSurfaceWithFormat(0, m.w, m.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!owned || SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels,
                                       owned->pitch) != 0) {
      if (error) *error = cat("cannot read the screen: ", SDL_GetError());
      if (owned) SDL_FreeSurface(owned);
      return false;
    }
    shot = owned;
  }
  // PNG screenshots are opaque: the alpha the renderer leaves behind means nothing here.
  std::vector<std::uint8_t> png;
  std::string why;
  const bool ok = encode_png(shot, &png, &why);
  // Freed before the result is checked, so both outcomes release it.
  if (owned) SDL_FreeSurface(owned);
  if (!ok) {
    if (error) *error = cat("cannot make the screenshot ", path, ": ", why);
    return false;
  }
  // A full disk or any other write error fails the screenshot (and the run); the file is either
  // the whole picture or not there at all.
  if (!write_file_atomic(path, png, why)) {
    if (error) *error = cat("cannot write the screenshot: ", why);
    return false;
  }
  return true;
}

// On failure rgb, w and h are left as they were.
bool RenderTarget::read_pixels(std::vector<std::uint8_t>& rgb, int* w, int* h) {
  Impl& m = *impl_;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, m.w, m.h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                 shot->pitch) == 0;
  if (ok) {
    rgb.resize(static_cast<std::size_t>(m.w) * m.h * 3);
    // Copied row by row because SDL may pad rows: 5 pixels take 15 bytes, but the pitch can be 16.
    // The output has no padding.
    for (int y = 0; y < m.h; ++y)
      std::memcpy(&rgb[static_cast<std::size_t>(y) * m.w * 3],
                  static_cast<std::uint8_t*>(shot->pixels) + y * shot->pitch,
                  static_cast<std::size_t>(m.w) * 3);
    *w = m.w, *h = m.h;
  }
  SDL_FreeSurface(shot);
  return ok;
}

// Measures the text as a single line, without wrapping. The size limits are those of text_texture,
// so both use the same font.
bool RenderTarget::measure(std::string_view text, int px, bool bold, int* w, int* h) {
  TTF_Font* f = impl_->font(clamp_value(px, 4, 512), bold);
  if (!f) return false;
  // A string_view need not end in a zero byte, which SDL_ttf requires.
  std::string s(text);
  return TTF_SizeUTF8(f, s.c_str(), w, h) == 0;
}

int RenderTarget::line_skip(int px, bool bold) {
  TTF_Font* f = impl_->font(clamp_value(px, 4, 512), bold);
  return f ? TTF_FontLineSkip(f) : px;
}

// Returns a negative id, or 0 when there is no text to draw or it could not be made; w and h are
// then not written.
int RenderTarget::text_texture(std::string_view text, int px, bool bold, int wrap, int line_align,
                               int* w, int* h) {
  Impl& m = *impl_;
  if (text.empty()) return 0;
  px = clamp_value(px, 4, 512);
  line_align = clamp_value(line_align, 0, 2);
  // Alignment matters only for text that may span lines. Otherwise the key holds 0 for it, so
  // equal single lines share one texture.
  const bool lines = wrap > 0 || text.find('\n') != std::string_view::npos;
  // Plain "Play" at 24 pixels gives "24r00|Play". The alignment is one digit, so it cannot blur
  // with the wrap width before it.
  std::string key = cat(px, bold ? 'b' : 'r', wrap, lines ? line_align : 0, '|', text);
  if (auto it = m.text_index.find(key); it != m.text_index.end()) {
    auto& e = m.texts[static_cast<std::size_t>(it->second)];
    // Marks the entry as in use, which keeps trim_text_cache from dropping it.
    e.last_used = m.frame;
    *w = e.w, *h = e.h;
    return -(it->second + 1);
  }
  TTF_Font* f = m.font(px, bold);
  if (!f) return 0;
  std::string s(text);
  // Rendered white so that the quad's tint sets the colour; one cached texture serves every
  // colour.
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surf = nullptr;
  if (lines) {
    // The alignment stays set on the shared font, so it is set again before each wrapped
    // rendering.
    TTF_SetFontWrappedAlign(f, line_align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : line_align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT);
    surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, static_cast<Uint32>(wrap));
  } else {
    surf = TTF_RenderUTF8_Blended(f, s.c_str(), white);
  }
  if (!surf) return 0;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(m.renderer, surf);
  Impl::TextEntry e{key, tex, surf->w, surf->h, m.frame};
  SDL_FreeSurface(surf);
  if (!tex) return 0;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  ++m.text_generation;
  int slot;
  // Emptied slots are filled first, which keeps the vector from growing while live entries keep
  // their ids.
  if (!m.free_slots.empty()) {
    slot = m.free_slots.back();
    m.free_slots.pop_back();
    m.texts[static_cast<std::size_t>(slot)] = std::move(e);
  } else {
    slot = static_cast<int>(m.texts.size());
    m.texts.push_back(std::move(e));
  }
  // The key is read from the stored entry, since e has been moved from.
  m.text_index[m.texts[static_cast<std::size_t>(slot)].key] = slot;
  *w = m.texts[static_cast<std::size_t>(slot)].w, *h = m.texts[static_cast<std::size_t>(slot)].h;
  return -(slot + 1);
}

std::uint64_t RenderTarget::text_generation() const {
  return impl_->text_generation;
}

void RenderTarget::trim_text_cache() {
  Impl& m = *impl_;
  ++m.frame;
  // The sweep runs on every 60th call, so an entry goes 600 to 659 frames after its last use: one
  // last used at frame 601 survives the sweep at 1200 (age 599) and goes at 1260.
  if (m.frame % 60 != 0) return;
  // Text not drawn for ten seconds is dropped; what is on screen stays cached.
  for (std::size_t i = 0; i < m.texts.size(); ++i) {
    auto& e = m.texts[i];
    // A null texture marks a slot that is already free; skipping it keeps its number from entering
    // free_slots twice.
    if (!e.tex || m.frame - e.last_used < 600) continue;
    SDL_DestroyTexture(e.tex);
    // Must come before the reset below, which empties the key.
    m.text_index.erase(e.key);
    e = {};
    m.free_slots.push_back(static_cast<int>(i));
  }
}

}  // namespace kb
