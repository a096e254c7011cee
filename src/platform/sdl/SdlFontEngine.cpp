// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlFontEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/TextureRegistry.h"

namespace Lexora::Platform::Sdl {

namespace {
// Opens fonts, measures characters and rasterises their glyphs into shared atlas textures. FaceFor
// turns a font name and pixel size into an open face, or null, and notes names that failed.
// Metrics, Kerning and Advance read numbers from the face, while Glyph also renders the character,
// asks PlaceInAtlas for room and writes the coverage into the page's alpha. A face keeps reading
// the font bytes held in files_, so those bytes must outlive it.
constexpr int kPageSize = 512;
// Empty texels between glyphs, so that filtering at a quad's edge never reads a neighbour.
constexpr int kGap = 2;
// Largest glyph bitmap the atlas takes; bigger text is drawn from smaller glyphs.
constexpr int kLargestGlyph = kPageSize / 2;
}  // namespace

// An open font at one pixel size with what was measured from it. faces_ holds it by unique_ptr, so
// its address stays fixed and FaceFor can hand out plain pointers.
struct SdlFontEngine::Face {
    TTF_Font* font = nullptr;
    FontMetrics metrics;
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
    std::unordered_map<char32_t, float> advances;  // of glyphs measured, drawn or not
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

// Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
struct SdlFontEngine::Page {
    TextureId texture = 0;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
};

SdlFontEngine::SdlFontEngine(FontFinder finder, Log& log) : finder_(std::move(finder)), log_(log) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_.Error(std::string("[Fonts] SDL2_ttf failed to start: ") + TTF_GetError());
}

SdlFontEngine::SdlFontEngine(std::string fontsDirectory, Log& log)
    : SdlFontEngine(FontFinder({std::move(fontsDirectory)}, false), log) {}

SdlFontEngine::~SdlFontEngine() {
    // Faces close first: TTF_CloseFont needs the library that TTF_Quit shuts down, and the faces
    // read from files_, which as a later member would be destroyed before faces_.
    faces_.clear();
    for (const auto& page : pages_) TextureRegistry::Shared().Release(page->texture);
    if (ttfReady_) TTF_Quit();
}

SdlFontEngine::Face* SdlFontEngine::FaceFor(const std::string& font, int pixelSize) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    const auto key = std::make_tuple(font, pixelSize);
    if (const auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    // After a failure, sizes not yet open are given up at once, so the log is not filled and the
    // disk not searched again.
    if (const auto known = known_.find(font); known != known_.end() && !known->second)
        return nullptr;
    const std::string path = finder_.PathOf(font);
    if (path.empty()) {
        known_[font] = false;
        log_.Error("[Fonts] Cannot find font " + font + ".ttf in " + finder_.Places());
        return nullptr;
    }
    // The file is read once; every size opens a face over the same bytes in memory.
    auto& bytes = files_[font];
    if (bytes.empty())
        if (const auto text = FileSystem::ReadAll(path)) bytes.assign(text->begin(), text->end());
    // The 1 lets SDL2_ttf free the SDL_RWops with the font, while the bytes stay owned by files_.
    // They must not change or move while a face is open, because the font reads them on demand.
    TTF_Font* opened =
        bytes.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                             pixelSize);
    known_[font] = opened != nullptr;
    if (!opened) {
        log_.Error("[Fonts] Cannot open font " + font + " (" + path + "): " + TTF_GetError());
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->font = opened;
    face->metrics.ascent = static_cast<float>(TTF_FontAscent(opened));
    face->metrics.descent = static_cast<float>(TTF_FontDescent(opened));
    face->metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(opened));
    Face* raw = face.get();
    faces_.emplace(key, std::move(face));
    return raw;
}

// A name not tried yet is opened at 16 pixels to find out, so this const method may read a file,
// add a face and log.
bool SdlFontEngine::HasFont(const std::string& font) const {
    if (const auto known = known_.find(font); known != known_.end()) return known->second;
    return const_cast<SdlFontEngine*>(this)->FaceFor(font, 16) != nullptr;
}

FontMetrics SdlFontEngine::Metrics(const std::string& font, int pixelSize) {
    const Face* face = FaceFor(font, pixelSize);
    return face ? face->metrics : FontMetrics{};
}

float SdlFontEngine::Kerning(const std::string& font, int pixelSize, char32_t left,
                             char32_t right) {
    Face* face = FaceFor(font, pixelSize);
    if (!face) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left, right));
}

// Uses Glyph's cached answer when there is one. Otherwise the advance is measured once and kept; a
// character the font lacks keeps the 0 stored first and takes no room.
float SdlFontEngine::Advance(const std::string& font, int pixelSize, char32_t codepoint) {
    Face* face = FaceFor(font, pixelSize);
    if (!face) return 0;
    if (const auto it = face->glyphs.find(codepoint); it != face->glyphs.end())
        return it->second.valid ? it->second.advance : 0;
    const auto [it, added] = face->advances.try_emplace(codepoint, 0.f);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (added && TTF_GlyphIsProvided32(face->font, codepoint) &&
        TTF_GlyphMetrics32(face->font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        it->second = static_cast<float>(advance);
    return it->second;
}

// Reserves a cell of the glyph plus its gap, on the last page only. A glyph 20 wide takes 22, so
// 23 cells reach 506 and the 24th, which would reach 528, opens a new shelf.
bool SdlFontEngine::PlaceInAtlas(int width, int height, TextureId& texture, int& x, int& y) {
    const int w = width + kGap, h = height + kGap;
    if (w > kPageSize || h > kPageSize) return false;
    Page* page = pages_.empty() ? nullptr : pages_.back().get();
    if (page && page->cursorX + w > kPageSize) {  // next shelf
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursorX = 0;
    }
    // Tested after the shelf change, so it also catches a new shelf with too little height left on
    // the page.
    if (!page || page->shelfY + h > kPageSize) {
        auto fresh = std::make_unique<Page>();
        fresh->texture = TextureRegistry::Shared().Create(kPageSize, kPageSize);
        // White everywhere, so that filtering into empty texels never darkens an edge.
        auto& pixels = TextureRegistry::Shared().Get(fresh->texture)->rgba;
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pages_.push_back(std::move(fresh));
        page = pages_.back().get();
    }
    texture = page->texture;
    x = page->cursorX + kGap / 2;
    y = page->shelfY + kGap / 2;
    page->cursorX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return true;
}

GlyphMetrics SdlFontEngine::Glyph(const std::string& font, int pixelSize, char32_t codepoint) {
    Face* face = FaceFor(font, pixelSize);
    if (!face) return {};
    if (const auto it = face->glyphs.find(codepoint); it != face->glyphs.end()) return it->second;
    // Stored before anything can fail, so an early return below leaves its result cached and the
    // character is not tried again.
    GlyphMetrics& glyph = face->glyphs[codepoint];
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(face->font, codepoint) ||
        TTF_GlyphMetrics32(face->font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;  // invalid: the text leaves the character out
    glyph.valid = true;
    glyph.advance = static_cast<float>(advance);
    const int width = maxX - minX, height = maxY - minY;
    // A space has an advance but no bitmap, and an oversized glyph is not drawn: both stay valid,
    // so the text still moves on by the advance.
    if (width <= 0 || height <= 0 || width > kLargestGlyph || height > kLargestGlyph) return glyph;

    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(face->font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return glyph;
    TextureId texture = 0;
    int atlasX = 0, atlasY = 0;
    rasterSizes_.insert({font, pixelSize});
    if (PlaceInAtlas(width, height, texture, atlasX, atlasY)) {
        // SDL2_ttf puts the pen at (max(0, -minX), ascent) in the glyph surface, y down.
        const int originX = std::max(0, -minX);
        const int ascent = TTF_FontAscent(face->font);
        TexturePixels* pixels = TextureRegistry::Shared().Get(texture);
        SDL_LockSurface(argb);
        for (int row = 0; row < height; ++row) {
            // Row 0 is the top of the glyph's box. With ascent 20 and maxY 15 it lies at surface
            // row 5.
            const int sy = ascent - maxY + row;
            if (sy < 0 || sy >= argb->h) continue;
            const auto* src = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
            for (int col = 0; col < width; ++col) {
                // A minX of -2 gives originX 2 and starts at column 0; a minX of 3 gives originX 0
                // and starts at column 3.
                const int sx = originX + minX + col;
                if (sx < 0 || sx >= argb->w) continue;
                const std::size_t at = (static_cast<std::size_t>(atlasY + row) * kPageSize +
                                        static_cast<std::size_t>(atlasX + col)) *
                                       4;
                // ARGB8888 keeps alpha in the top byte of the 32-bit value, whatever the machine's
                // byte order.
                pixels->rgba[at + 3] = static_cast<std::uint8_t>(src[sx] >> 24);
            }
        }
        SDL_UnlockSurface(argb);
        TextureRegistry::Shared().Touch(texture, {atlasX, atlasY, width, height});
        glyph.texture = texture;
        glyph.box = {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(width),
                     static_cast<float>(height)};
        // Atlas rows run top to bottom; the box's lower edge is the bitmap's last row.
        const float size = kPageSize;
        // v runs down the atlas while the box runs up, so uvMin takes the larger v. A 10 by 20
        // glyph at (1, 1) gets uvMin (1/512, 21/512) and uvMax (11/512, 1/512).
        glyph.uvMin = {static_cast<float>(atlasX) / size,
                       static_cast<float>(atlasY + height) / size};
        glyph.uvMax = {static_cast<float>(atlasX + width) / size,
                       static_cast<float>(atlasY) / size};
    }
    SDL_FreeSurface(argb);
    return glyph;
}

}  // namespace Lexora::Platform::Sdl
