// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IFontEngine over SDL2_ttf. Fonts are TTF files "<name>.ttf" where the FontFinder finds
// them, read once on first use, one TTF_Font per (name, pixel size) over the file's bytes in
// memory. Glyphs are rasterised once into shared atlas pages in TextureRegistry::Shared() as white
// pixels whose alpha is the coverage, so the vertex colour of a text quad is its colour.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/FontEngine.h"
#include "platform/sdl/FontFinder.h"

namespace Lexora::Platform {
class Log;
}

namespace Lexora::Platform::Sdl {

class SdlFontEngine final : public IFontEngine {
public:
    /// Initialises SDL2_ttf (no video subsystem needed). The log receives one line per font
    /// that cannot be opened.
    SdlFontEngine(FontFinder finder, Log& log);
    /// The fonts of one folder only.
    SdlFontEngine(std::string fontsDirectory, Log& log);
    ~SdlFontEngine() override;
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;

    bool HasFont(const std::string& font) const override;
    FontMetrics Metrics(const std::string& font, int pixelSize) override;
    /// Rasterises the glyph on first request; later requests read the cache.
    GlyphMetrics Glyph(const std::string& font, int pixelSize, char32_t codepoint) override;
    float Kerning(const std::string& font, int pixelSize, char32_t left, char32_t right) override;
    /// From the font's metrics; the glyph is not rasterised.
    float Advance(const std::string& font, int pixelSize, char32_t codepoint) override;

    /// Atlas pages made so far (for tests and diagnostics).
    std::size_t PageCount() const { return pages_.size(); }
    /// Faces opened so far (one per font and pixel size, for measuring and laying out), and
    /// the (font, size) pairs glyphs were rasterised at (for tests and diagnostics).
    std::size_t FaceCount() const { return faces_.size(); }
    std::size_t RasterSizeCount() const { return rasterSizes_.size(); }

private:
    struct Face;
    struct Page;
    Face* FaceFor(const std::string& font, int pixelSize);
    bool PlaceInAtlas(int width, int height, TextureId& texture, int& x, int& y);

    FontFinder finder_;
    Log& log_;
    bool ttfReady_ = false;
    std::map<std::tuple<std::string, int>, std::unique_ptr<Face>> faces_;
    mutable std::map<std::string, bool> known_;  // font name -> file opens
    // Font name -> the file's bytes, which the faces of every size read (kept until they go).
    std::map<std::string, std::vector<char>> files_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::set<std::tuple<std::string, int>> rasterSizes_;
};

}  // namespace Lexora::Platform::Sdl
