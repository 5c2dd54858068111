#pragma once
// One font file opened with FreeType (outlines) and HarfBuzz (shaping), with
// the cursive attachment anchors of its GPOS table.
#include "outline.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_ *FT_Library;
typedef struct FT_FaceRec_ *FT_Face;
typedef struct hb_font_t hb_font_t;

namespace zenvok::glyphgen {

struct ShapedGlyph {
    unsigned gid = 0;
    unsigned cluster = 0;  // index of the first input character it stands for
    double penX = 0;       // pen position before the glyph, font units, visual order left to right
    double x = 0;          // where the glyph's origin is drawn
    double y = 0;
    double advance = 0;
    bool mark = false;     // the font classes it as a mark
};

struct CursiveAnchors {
    std::vector<Point> entries;  // every entry anchor the font gives the glyph
    std::vector<Point> exits;
};

class FontFace {
public:
    explicit FontFace(const std::string &path);
    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    const std::string &path() const { return m_path; }
    unsigned unitsPerEm() const { return m_upem; }
    bool hasChar(char32_t c) const;

    // Shapes right-to-left Arabic text; features like "ss01" or "salt".
    std::vector<ShapedGlyph> shape(const std::u32string &text,
                                   const std::vector<std::string> &features = {},
                                   bool leftToRight = false) const;

    // The glyph's outline in font units, curves cut into marked pieces, y up.
    Outline outline(unsigned gid) const;

    const CursiveAnchors &cursive(unsigned gid) const;

private:
    void readCursiveAnchors();

    std::string m_path;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    hb_font_t *m_font = nullptr;
    unsigned m_upem = 1000;
    std::map<unsigned, CursiveAnchors> m_cursive;
    mutable std::map<unsigned, Outline> m_outlines;
};

} // namespace zenvok::glyphgen
