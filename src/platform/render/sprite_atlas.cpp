/*
 * Turns SVG text into packed atlas pages and finds sprites by name. Sources come in through
 * add_svg or load_folder, are measured and stored in sources_; build rasterises and packs them
 * into a Built value, and install moves that value into the members. build is static and works on
 * what it is passed, so a background job can run on a copy of the sources while the current pages
 * stay in use. generation_ is 0 from a source change until the next install, and sources_version_
 * tells finish_rasterise whether a background result still matches. Frames follow the order of
 * sources_, with four built-ins after them.
 */
#include "platform/render/sprite_atlas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/log.h"

namespace kb {

namespace {

struct Raster {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;  // straight RGBA
  int slice = 0;
};

// Goes through memory instead of shifts, so the bytes lie in R, G, B, A order whatever the
// machine's endianness.
std::uint32_t pack_rgba(unsigned r, unsigned g, unsigned b, unsigned a) {
  std::uint32_t out;
  unsigned char bytes[4] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                            static_cast<unsigned char>(b), static_cast<unsigned char>(a)};
  std::memcpy(&out, bytes, 4);
  return out;
}

// Gives fully transparent pixels the colour of their visible neighbours, so filtering across a
// sprite's edge never pulls in black.
void bleed_edges(Raster& r, int passes) {
  const int w = r.w, h = r.h;
  std::vector<std::uint32_t> next;
  for (int pass = 0; pass < passes; ++pass) {
    // Neighbours are read from r.px and results written to next, so a pass spreads colour by
    // exactly one pixel and the scan order has no effect.
    next = r.px;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        auto* p = reinterpret_cast<unsigned char*>(&r.px[static_cast<std::size_t>(y * w + x)]);
        // Only all-zero pixels are filled. One coloured by an earlier pass is still transparent
        // but no longer all zero, so it is left alone here and serves as a colour source for the
        // next ring.
        if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
        unsigned sr = 0, sg = 0, sb = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            auto* q =
                reinterpret_cast<unsigned char*>(&r.px[static_cast<std::size_t>(ny * w + nx)]);
            if (q[3] == 0 && (q[0] | q[1] | q[2]) == 0) continue;
            sr += q[0];
            sg += q[1];
            sb += q[2];
            ++n;
          }
        if (n) {
          // Alpha stays 0, so the sprite looks the same unfiltered. Two coloured neighbours with
          // red 200 and 100 give red 150.
          next[static_cast<std::size_t>(y * w + x)] = pack_rgba(sr / n, sg / n, sb / n, 0);
          changed = true;
        }
      }
    }
    r.px.swap(next);
    if (!changed) break;
  }
}

// A failed parse or render is logged, and the raster still comes back at w by h pixels, so packing
// and frame indexes are unaffected by a bad sprite.
Raster render_svg(const std::string& svg, int w, int h, const std::string& name) {
  Raster out;
  out.w = w;
  out.h = h;
  out.px.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
  GError* err = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) {
    log_warn("sprite ", name, ": cannot parse SVG: ", err ? err->message : "unknown error");
    if (err) g_error_free(err);
    return out;
  }
  // Cairo draws straight into out.px, so the vector must not be resized until the surface is
  // destroyed. Four bytes per pixel make w * 4 an acceptable stride for ARGB32 at any width.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.px.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  if (!rsvg_handle_render_document(handle, cr, &viewport, &err)) {
    log_warn("sprite ", name, ": cannot render SVG: ", err ? err->message : "unknown error");
    if (err) g_error_free(err);
  }
  cairo_destroy(cr);
  // Drawing has to be flushed before the pixels are read directly below.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  unpremultiply_argb_to_rgba(out.px.data(), out.px.size());
  // Comes after the conversion, which zeroes the colour of clear pixels and leaves straight
  // colours to average.
  bleed_edges(out, 2);
  return out;
}

float smooth01(float v) {
  return clamp_value(v, 0.0f, 1.0f);
}

// Rounded rectangle (or circle) from its signed distance, anti-aliased over one pixel; `soft`
// widens the edge into a drop-shadow falloff.
Raster rounded_box(int size, float radius, float inset, float soft) {
  Raster out;
  out.w = out.h = size;
  out.px.resize(static_cast<std::size_t>(size * size));
  const float half = size * 0.5f;
  // A negative inset pushes the shape's edge outside the square, which fills the raster
  // completely.
  const float box = half - inset;  // half extent of the shape
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured from pixel centres and folded by symmetry into one quadrant, so a single corner
      // calculation serves all four.
      float px = std::fabs(x + 0.5f - half), py = std::fabs(y + 0.5f - half);
      float qx = px - (box - radius), qy = py - (box - radius);
      float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) +
                                std::max(qy, 0.0f) * std::max(qy, 0.0f));
      // Negative inside the shape, 0 on its edge, positive outside. The first term rounds the
      // corners; the second gives the depth where both q values are negative.
      float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      // The hard edge runs from 1 at d = -0.5 through 0.5 at d = 0 to 0 at d = 0.5. With soft = 12
      // the same ramp stretches from d = -12 to d = 12.
      float a = soft > 0 ? smooth01(1.0f - (d + soft) / (2 * soft)) : smooth01(0.5f - d);
      // Smoothstep flattens both ends of the ramp: 0.25 becomes about 0.16, while 0, 0.5 and 1
      // stay put.
      if (soft > 0) a = a * a * (3 - 2 * a);
      out.px[static_cast<std::size_t>(y * size + x)] =
          pack_rgba(255, 255, 255, static_cast<unsigned>(std::lround(a * 255)));
    }
  return out;
}

bool read_file(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace

void unpremultiply_argb_to_rgba(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t v = pixels[i];
    unsigned a = v >> 24, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
    if (a != 0 && a != 255) {
      // Adding a / 2 rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
      // min holds a channel larger than its alpha at 255 instead of letting it wrap when packed
      // into a byte.
      r = std::min(255u, (r * 255 + a / 2) / a);
      g = std::min(255u, (g * 255 + a / 2) / a);
      b = std::min(255u, (b * 255 + a / 2) / a);
    } else if (a == 0) {
      r = g = b = 0;
    }
    pixels[i] = pack_rgba(r, g, b, a);
  }
}

// The SVG's own size in pixels; false (with the reason) when it is not a usable SVG. Safe on
// several threads at once.
bool SpriteLibrary::measure(const std::string& name, const std::string& svg, float& width,
                            float& height, std::string* error) {
  GError* err = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) {
    if (error) *error = cat("sprite ", name, ": ", err ? err->message : "not an SVG file");
    if (err) g_error_free(err);
    return false;
  }
  double w = 0, h = 0;
  bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
  g_object_unref(handle);
  // Written as !(w > 0) so that NaN is refused too. width and height are assigned only after this
  // check, so a failure leaves the caller's values alone.
  if (!sized || !(w > 0) || !(h > 0) || w > 100000 || h > 100000) {
    if (error) *error = cat("sprite ", name, ": the SVG needs a width and height in pixels");
    return false;
  }
  width = static_cast<float>(w);
  height = static_cast<float>(h);
  return true;
}

bool SpriteLibrary::add_svg(std::string name, std::string svg, bool ui, std::string* error) {
  float w = 0, h = 0;
  if (!measure(name, svg, w, h, error)) return false;
  add_measured({std::move(name), std::move(svg), ui, w, h});
  return true;
}

void SpriteLibrary::add_measured(Source s) {
  if (s.svg.find("<text") != std::string::npos)
    log_warn("sprite ", s.name,
             ": has text elements; words belong to the text renderer (the "
             "sprite's fonts would differ from the game's and could not be translated)");
  auto it = index_.find(s.name);
  if (it != index_.end() && it->second < static_cast<int>(sources_.size())) {
    // Replacing in place keeps the sprite's index, so indexes callers already hold still mean the
    // same name.
    sources_[static_cast<std::size_t>(it->second)] = std::move(s);
  } else {
    // The index entry must be written first, because the push_back below moves s.name away.
    index_[s.name] = static_cast<int>(sources_.size());
    sources_.push_back(std::move(s));
  }
  generation_ = 0;  // needs rasterising again
  ++sources_version_;
}

bool SpriteLibrary::load_folder(const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    if (error) *error = cat("sprite folder ", dir, " cannot be read");
    return false;
  }
  std::vector<std::pair<fs::path, bool>> files;
  // The empty sub-path is dir itself. The iterator does not descend into subfolders, so files in
  // ui are met only in the second round, with their flag set.
  for (auto [sub, ui] : {std::pair<const char*, bool>{"", false}, {"ui", true}}) {
    fs::path folder = fs::path(dir) / sub;
    if (!fs::is_directory(folder, ec)) continue;
    for (auto& e : fs::directory_iterator(folder, ec))
      if (e.is_regular_file(ec) && e.path().extension() == ".svg") files.emplace_back(e.path(), ui);
  }
  // Directory order is unspecified; sorting by path makes sprite indexes repeatable. If both
  // folders hold the same stem, the later path replaces the earlier one in add_measured.
  std::sort(files.begin(), files.end());
  // Read and measured side by side (parsing every file is most of the cost), added in order.
  struct Loaded {
    Source source;
    bool read = false, ok = false;
    std::string why;
  };
  std::vector<Loaded> loaded(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // fetch_add gives each index to one thread, and loaded is already at full size, so every slot
    // has a single writer and needs no lock.
    for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
      Loaded& l = loaded[i];
      l.source.name = files[i].first.stem().string();
      l.source.ui = files[i].second;
      l.read = read_file(files[i].first, l.source.svg);
      l.ok =
          l.read && measure(l.source.name, l.source.svg, l.source.width, l.source.height, &l.why);
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  unsigned threads = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8u);
  // One thread per started group of eight files: 20 files give 27 / 8 = 3. An empty folder gives
  // 0, and the work call below then returns at once.
  threads = std::min<unsigned>(threads, static_cast<unsigned>((files.size() + 7) / 8));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  // The calling thread works too, which is why the pool loop starts at 1.
  work();
  for (auto& t : pool) t.join();
  for (std::size_t i = 0; i < files.size(); ++i) {
    Loaded& l = loaded[i];
    if (!l.read)
      log_warn("sprite file ", files[i].first.string(), " cannot be read; skipped");
    else if (!l.ok)
      log_warn(l.why, " (", files[i].first.string(), "); skipped");
    else
      add_measured(std::move(l.source));
  }
  return true;
}

int SpriteLibrary::find(std::string_view name) const {
  auto it = index_.find(std::string(name));
  if (it == index_.end()) return -1;
  // looked_up_ has a slot for each source that existed when recording began, so built-ins and
  // sprites added later fall outside it and are not noted.
  if (recording_ && static_cast<std::size_t>(it->second) < looked_up_.size())
    looked_up_[static_cast<std::size_t>(it->second)] = 1;
  return it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
  std::vector<std::string> out;
  for (auto& s : sources_) out.push_back(s.name);
  return out;
}

// Inside this static function sources_ is the parameter, and frames_ and pages_ are references
// into out; none of them are the members of those names.
SpriteLibrary::Built SpriteLibrary::build(const std::vector<Source>& sources_, float world_density,
                                          float ui_scale, const std::vector<char>* only) {
  // The clamped values are what Built carries, so world_density() and ui_scale() can differ from
  // what was asked for.
  world_density = clamp_value(std::isfinite(world_density) ? world_density : 100.0f, 4.0f, 1024.0f);
  ui_scale = clamp_value(std::isfinite(ui_scale) ? ui_scale : 1.0f, 0.1f, 8.0f);
  Built out;
  out.world_density = world_density;
  out.ui_scale = ui_scale;
  std::vector<SpriteFrame>& frames_ = out.frames;
  std::vector<AtlasPage>& pages_ = out.pages;

  const std::size_t n = sources_.size();
  std::vector<Raster> rasters(n + 4);
  std::vector<Vec2> sizes(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Source& s = sources_[i];
    float k = s.ui ? ui_scale : world_density / kSvgPixelsPerUnit;
    float w = s.width * k, h = s.height * k;
    // Shrinks both sides by one factor to keep the proportions: 4096 by 2048 gets cap 0.25 and
    // becomes 1024 by 512.
    float cap = static_cast<float>(kMaxSpritePixels) / std::max(w, h);
    if (cap < 1.0f) w *= cap, h *= cap;
    rasters[i].w = std::max(1, static_cast<int>(std::ceil(w)));
    rasters[i].h = std::max(1, static_cast<int>(std::ceil(h)));
    // Taken from the SVG's own size, not the raster, so density and the cap change sharpness but
    // not size. A 250-pixel-wide world sprite at density 50 is 125 pixels wide in the atlas and
    // still 2.5 units wide.
    sizes[i] = s.ui ? Vec2{s.width, s.height}
                    : Vec2{s.width / kSvgPixelsPerUnit, s.height / kSvgPixelsPerUnit};
  }
  std::atomic<std::size_t> next{0};
  std::size_t drawn_count = n;
  if (only) {
    drawn_count = 0;
    for (std::size_t i = 0; i < n && i < only->size(); ++i) drawn_count += (*only)[i] ? 1 : 0;
  }
  // Sprites left out stand as one clear pixel until the whole atlas is made.
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < n;) {
      if (only && (i >= only->size() || !(*only)[i])) {
        // Replaces the planned raster size too, so the placeholder takes hardly any page space;
        // sizes[i] keeps the true size.
        rasters[i] = Raster{1, 1, {0u}, 0};
        continue;
      }
      rasters[i] = render_svg(sources_[i].svg, rasters[i].w, rasters[i].h, sources_[i].name);
    }
  };
  // A thread for every few sprites drawn: a first frame's handful is not worth starting eight.
  unsigned threads = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8u);
  // Ten sprites to draw give 13 / 4 = 3 threads. With none to draw the pool stays empty and the
  // calling thread fills in the placeholders.
  threads = std::min<unsigned>(threads, static_cast<unsigned>((drawn_count + 3) / 4));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();

  // Built-ins: solid white, a rounded panel, its soft shadow and a circle.
  const float r = std::max(2.0f, 16.0f * ui_scale);
  // At ui_scale 1 the radius is 16 and the side 36. The slice of 17 covers the whole corner and
  // leaves a 2-pixel middle to stretch.
  const int round = static_cast<int>(std::ceil(r)) * 2 + 4;
  // The inset of -4 puts the edge 4 pixels beyond the 8 by 8 square, so even the outermost pixels
  // are fully opaque.
  rasters[n] = rounded_box(8, 0.0f, -4.0f, 0.0f);
  rasters[n + 1] = rounded_box(round, r, 0.0f, 0.0f);
  rasters[n + 1].slice = round / 2 - 1;
  const float blur = std::max(2.0f, 12.0f * ui_scale);
  // At ui_scale 1 the blur is 12 and the side 84. Insetting the box by the blur makes the falloff
  // reach zero just at the raster's border, so the shadow is not cut off.
  const int shadow = static_cast<int>(std::ceil(r + 2 * blur)) * 2 + 4;
  rasters[n + 2] = rounded_box(shadow, r, blur, blur);
  rasters[n + 2].slice = shadow / 2 - 1;
  const int circle = std::max(8, static_cast<int>(std::ceil(64 * ui_scale)));
  // With the radius equal to the half extent no straight side is left, and the box becomes a
  // circle.
  rasters[n + 3] = rounded_box(circle, circle * 0.5f, 0.0f, 0.0f);
  const char* builtin_names[4] = {"white", "ui_round", "ui_shadow", "ui_circle"};

  // Shelf packing, tallest first, with a 2-pixel gutter that repeats each sprite's edge.
  constexpr int pad = 2;
  std::vector<std::size_t> order(rasters.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Equal heights fall back to the index because std::sort is not stable; the same input then
  // packs the same way each time.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return rasters[a].h != rasters[b].h ? rasters[a].h > rasters[b].h : a < b;
  });
  frames_.assign(rasters.size(), {});
  pages_.clear();
  // Places first, then pages just as tall as what they hold (a first frame's few sprites make a
  // small page), then the pixels.
  std::vector<int> heights;
  int cx = 0, cy = 0, shelf = 0;
  for (std::size_t i : order) {
    const Raster& ra = rasters[i];
    const int cw = ra.w + 2 * pad, ch = ra.h + 2 * pad;
    // A sprite that does not fit the row starts a new shelf below the tallest cell of the current
    // one. Two sprites 1024 wide need 2 * 1028 = 2056 pixels and so cannot share a 2048-pixel
    // shelf.
    if (heights.empty() || cx + cw > kPageSize) {
      cx = 0;
      cy += shelf;
      shelf = 0;
    }
    // Also opens the first page. The size cap on sprites keeps a cell far smaller than a page, so
    // a fresh page has room for whichever sprite comes next.
    if (heights.empty() || cy + ch > kPageSize) {
      heights.push_back(0);
      cx = cy = shelf = 0;
    }
    // Packing runs in height order, but the frame is stored under the sprite's own index.
    SpriteFrame& f = frames_[i];
    f.page = static_cast<int>(heights.size()) - 1;
    // The rectangle starts inside the gutter, so f.x and f.y are at least pad and the copy below
    // can step back by pad without leaving the page.
    f.x = cx + pad;
    f.y = cy + pad;
    f.w = ra.w;
    f.h = ra.h;
    f.slice = ra.slice;
    heights.back() = std::max(heights.back(), cy + ch);
    cx += cw;
    shelf = std::max(shelf, ch);
  }
  for (int h : heights) {
    // Only the height is trimmed. The width stays kPageSize, which the copy below relies on as its
    // row stride.
    AtlasPage page{kPageSize, h, {}};
    page.pixels.assign(static_cast<std::size_t>(kPageSize) * static_cast<std::size_t>(h), 0u);
    pages_.push_back(std::move(page));
  }
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    const Raster& ra = rasters[i];
    const SpriteFrame& f = frames_[i];
    AtlasPage& page = pages_[static_cast<std::size_t>(f.page)];
    for (int y = -pad; y < ra.h + pad; ++y) {
      // Rows above and below the sprite clamp to its first and last row; together with the side
      // loops this fills the gutter's corners with the corner pixels.
      int sy = clamp_value(y, 0, ra.h - 1);
      // Points at the left gutter, so dst[pad + x] is column x of the sprite, with x from -pad to
      // ra.w + pad - 1.
      std::uint32_t* dst =
          &page.pixels[static_cast<std::size_t>((f.y + y) * kPageSize + f.x - pad)];
      const std::uint32_t* row = &ra.px[static_cast<std::size_t>(sy * ra.w)];
      for (int x = -pad; x < 0; ++x) dst[pad + x] = row[0];
      std::memcpy(dst + pad, row, static_cast<std::size_t>(ra.w) * sizeof(std::uint32_t));
      for (int x = ra.w; x < ra.w + pad; ++x) dst[pad + x] = row[ra.w - 1];
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    frames_[i].name = sources_[i].name;
    frames_[i].world_size = sizes[i];
    frames_[i].ui = sources_[i].ui;
  }
  for (std::size_t b = 0; b < 4; ++b) {
    SpriteFrame& f = frames_[n + b];
    f.name = builtin_names[b];
    f.ui = b > 0;
    // Dividing by ui_scale turns raster pixels back into reference pixels: the 36-pixel panel at
    // scale 1 is 36 wide.
    f.world_size = b == 0 ? Vec2{1, 1} : Vec2{f.w / ui_scale, f.h / ui_scale};
  }
  // The white square is sampled from its middle only, so filtering never reaches its border.
  frames_[n].x += 2, frames_[n].y += 2, frames_[n].w = 4, frames_[n].h = 4;
  // Built-ins are made on every build, so they count as drawn even when `only` leaves sprites out.
  out.drawn.assign(rasters.size(), 1);
  if (only)
    for (std::size_t i = 0; i < n; ++i) out.drawn[i] = i < only->size() && (*only)[i] ? 1 : 0;
  return out;
}

void SpriteLibrary::install(Built built) {
  world_density_ = built.world_density;
  ui_scale_ = built.ui_scale;
  frames_ = std::move(built.frames);
  pages_ = std::move(built.pages);
  drawn_ = std::move(built.drawn);
  // Built-in names are registered from sources_.size() on, so the Built must come from the sources
  // as they stand now. Their indexes move when sprites are added and are corrected here.
  for (std::size_t i = sources_.size(); i < frames_.size(); ++i)
    index_[frames_[i].name] = static_cast<int>(i);
  // Shared by all libraries, so no two installs in the process get the same number. Incrementing
  // first makes the lowest one 1, leaving 0 to mean not rasterised.
  static std::atomic<std::uint64_t> global_generation{0};
  generation_ = ++global_generation;
}

void SpriteLibrary::rasterise(float world_density, float ui_scale) {
  install(build(sources_, world_density, ui_scale, nullptr));
}

void SpriteLibrary::rasterise_only(float world_density, float ui_scale,
                                   const std::vector<char>& only) {
  install(build(sources_, world_density, ui_scale, &only));
}

void SpriteLibrary::start_rasterise(float world_density, float ui_scale) {
  // Lets an earlier job finish; its result is then dropped unseen when pending_ is assigned.
  if (pending_.valid()) pending_.wait();
  pending_version_ = sources_version_;
  // The lambda copies the sources, so sprites may be added while it runs. launch::async matters: a
  // deferred task would never report ready to the poll in finish_rasterise.
  pending_ = std::async(std::launch::async, [sources = sources_, world_density, ui_scale] {
    return build(sources, world_density, ui_scale, nullptr);
  });
}

void SpriteLibrary::start_rasterise_only(float world_density, float ui_scale,
                                         std::vector<char> only) {
  if (pending_.valid()) pending_.wait();
  pending_version_ = sources_version_;
  // `only` is moved into the lambda, which must own it because this call returns before build
  // reads it.
  pending_ = std::async(std::launch::async,
                        [sources = sources_, world_density, ui_scale, only = std::move(only)] {
                          return build(sources, world_density, ui_scale, &only);
                        });
}

bool SpriteLibrary::finish_rasterise(bool wait) {
  if (!pending_.valid()) return false;
  if (!wait && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return false;
  // get() empties the future, so rasterising() turns false even when the result is rejected below;
  // the caller then has to start another job. An exception thrown in build surfaces here.
  Built built = pending_.get();
  if (pending_version_ != sources_version_) return false;  // made from sprites since changed
  install(std::move(built));
  return true;
}

SpriteLibrary::~SpriteLibrary() {
  if (pending_.valid()) pending_.wait();
}

// False before the first install, when drawn_ is still empty.
bool SpriteLibrary::partial() const {
  for (char d : drawn_)
    if (!d) return true;
  return false;
}

void SpriteLibrary::record_lookups(bool on) {
  recording_ = on;
  // Switching on starts a fresh set of notes; switching off keeps them, so they can be read
  // afterwards.
  if (on) looked_up_.assign(sources_.size(), 0);
}

bool SpriteLibrary::looked_up_placeholder() const {
  // Both lists go by sprite index, but drawn_ also covers the built-ins, so the loop stops at the
  // shorter one.
  for (std::size_t i = 0; i < looked_up_.size() && i < drawn_.size(); ++i)
    if (looked_up_[i] && !drawn_[i]) return true;
  return false;
}

}  // namespace kb
