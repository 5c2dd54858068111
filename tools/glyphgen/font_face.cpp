/*
 * Opens one font file twice, with FreeType for glyph outlines and with HarfBuzz for shaping and
 * table data. outline() loads an unscaled glyph and walks it through FreeType's decomposition
 * callbacks into a Flattener, which cuts each curve into kCurveSteps points. It marks the inner
 * points so drawingPath can rebuild the curves, and it caches each result per glyph id. The
 * constructor reads the cursive attachment anchors from the raw GPOS table once, by offset through
 * a Reader, into m_cursive, which cursive() then looks up. shape() runs HarfBuzz at a scale of one
 * unit per font unit as Arabic with the "fa" language and turns its advances into pen positions.
 */
#include "font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

// Collects contours from FreeType's decomposition callbacks; current is the last point added,
// which is the start point every later curve needs.
struct Flattener {
    Outline outline;
    Point current;

    void lineTo(Point p)
    {
        // Assumes an open contour: FreeType's decomposer calls move_to before any line or curve of
        // a contour.
        outline.back().push_back(p);
        current = p;
    }

    // The curve's point at step i of kCurveSteps: marked as a sample but for the end.
    void curveTo(int i, Point p)
    {
        // Steps 1 to kCurveSteps - 1 are marked, so each curve adds kCurveSteps - 1 marked points
        // followed by one unmarked end point, the run drawingPath looks for to rebuild a cubic.
        p.curveSample = i < kCurveSteps;
        lineTo(p);
    }
};

// Coordinates stay in font units because outlines are loaded with FT_LOAD_NO_SCALE.
Point toPoint(const FT_Vector *v) { return Point{double(v->x), double(v->y)}; }

int moveTo(const FT_Vector *to, void *user)
{
    auto *f = static_cast<Flattener *>(user);
    f->outline.emplace_back();
    f->lineTo(toPoint(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    static_cast<Flattener *>(user)->lineTo(toPoint(to));
    return 0;
}

int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    auto *f = static_cast<Flattener *>(user);
    const Point p0 = f->current, p1 = toPoint(control), p2 = toPoint(to);
    // Sampling starts at t = 1 / kCurveSteps because the start is already the current point; at t
    // = 1, u is 0 and the last sample is exactly p2.
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = double(i) / kCurveSteps, u = 1 - t;
        f->curveTo(i, Point{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                            u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
    return 0;
}

int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user)
{
    auto *f = static_cast<Flattener *>(user);
    const Point p0 = f->current, p1 = toPoint(c1), p2 = toPoint(c2), p3 = toPoint(to);
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = double(i) / kCurveSteps, u = 1 - t;
        // Cubic Bernstein weights, which add up to 1 for every t.
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        f->curveTo(i, Point{a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                            a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    return 0;
}

// Big-endian reads inside a table blob; out-of-range reads give 0.
struct Reader {
    const unsigned char *data;
    unsigned size;
    // High byte first: bytes 0x01 0x02 read as 258.
    unsigned u16(unsigned at) const { return at + 2 <= size ? (data[at] << 8) | data[at + 1] : 0; }
    // Reinterprets the 16 bits as signed, as anchor coordinates need.
    int s16(unsigned at) const { return int16_t(u16(at)); }
    unsigned u32(unsigned at) const { return (u16(at) << 16) | u16(at + 2); }
};

std::vector<unsigned> coverageGlyphs(const Reader &r, unsigned at)
{
    std::vector<unsigned> glyphs;
    const unsigned format = r.u16(at);
    // Format 1 lists glyph ids in coverage order. Format 2 holds 6-byte range records (first,
    // last, start index), each expanded glyph by glyph, so a glyph's place in the vector is its
    // coverage index when the ranges come in order. Any other format gives an empty list.
    if (format == 1) {
        const unsigned count = r.u16(at + 2);
        for (unsigned i = 0; i < count; ++i)
            glyphs.push_back(r.u16(at + 4 + 2 * i));
    } else if (format == 2) {
        const unsigned ranges = r.u16(at + 2);
        for (unsigned i = 0; i < ranges; ++i) {
            const unsigned rec = at + 4 + 6 * i;
            for (unsigned g = r.u16(rec); g <= r.u16(rec + 2) && g < 65536; ++g)
                glyphs.push_back(g);
        }
    }
    return glyphs;
}

} // namespace

FontFace::FontFace(const std::string &path) : m_path(path)
{
    // Each setup failure throws, so no half-opened object is handed back.
    if (FT_Init_FreeType(&m_library) != 0)
        throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(m_library, path.c_str(), 0, &m_face) != 0)
        throw std::runtime_error("cannot open font " + path);
    m_upem = m_face->units_per_EM;
    // HarfBuzz reads the file itself, so that positions come out in font units
    // from its own table readers; FreeType only supplies the outlines.
    hb_blob_t *blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr)
        throw std::runtime_error("cannot read font " + path);
    // The font keeps its own reference to the face and the face to the blob, so the local handles
    // can be released at once.
    hb_face_t *face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    m_font = hb_font_create(face);
    hb_face_destroy(face);
    // A scale equal to units per em makes every position HarfBuzz returns a font-unit value.
    hb_font_set_scale(m_font, int(m_upem), int(m_upem));
    // Needs m_font to reach the GPOS table, so it runs after the font is created.
    readCursiveAnchors();
}

FontFace::~FontFace()
{
    hb_font_destroy(m_font);
    FT_Done_Face(m_face);
    FT_Done_FreeType(m_library);
}

bool FontFace::hasChar(char32_t c) const
{
    hb_codepoint_t gid = 0;
    // Glyph 0 is .notdef, so a character mapped to it counts as missing.
    return hb_font_get_nominal_glyph(m_font, c, &gid) && gid != 0;
}

std::vector<ShapedGlyph> FontFace::shape(const std::u32string &text,
                                         const std::vector<std::string> &features,
                                         bool leftToRight) const
{
    hb_buffer_t *buffer = hb_buffer_create();
    // The whole text is added both as context and as the item, so every character is shaped.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t *>(text.data()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_set_direction(buffer, leftToRight ? HB_DIRECTION_LTR : HB_DIRECTION_RTL);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
    // At this level each character keeps its own cluster value, its index in text, instead of
    // marks merging into their base's cluster.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    std::vector<hb_feature_t> hbFeatures;
    for (const std::string &f : features) {
        hb_feature_t feature;
        // Feature strings HarfBuzz cannot parse are skipped without notice.
        if (hb_feature_from_string(f.c_str(), int(f.size()), &feature))
            hbFeatures.push_back(feature);
    }
    hb_shape(m_font, buffer, hbFeatures.data(), unsigned(hbFeatures.size()));
    unsigned count = 0;
    const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *pos = hb_buffer_get_glyph_positions(buffer, &count);
    hb_face_t *face = hb_font_get_face(m_font);
    std::vector<ShapedGlyph> glyphs;
    // Offsets move only the drawn origin while advances move the pen, so penX is the sum of all
    // earlier advances.
    double penX = 0, penY = 0;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.gid = info[i].codepoint;
        g.cluster = info[i].cluster;
        g.penX = penX;
        g.x = penX + pos[i].x_offset;
        g.y = penY + pos[i].y_offset;
        g.advance = pos[i].x_advance;
        // Mark status comes from the font's GDEF glyph classes.
        g.mark = hb_ot_layout_get_glyph_class(face, g.gid) == HB_OT_LAYOUT_GLYPH_CLASS_MARK;
        penX += pos[i].x_advance;
        penY += pos[i].y_advance;
        glyphs.push_back(g);
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

Outline FontFace::outline(unsigned gid) const
{
    auto it = m_outlines.find(gid);
    if (it != m_outlines.end())
        return it->second;
    Flattener flattener;
    // A bitmap-only or unloadable glyph leaves the flattener empty and gives an empty outline.
    if (FT_Load_Glyph(m_face, gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0
        && m_face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Funcs funcs{};
        funcs.move_to = moveTo;
        funcs.line_to = lineTo;
        funcs.conic_to = conicTo;
        funcs.cubic_to = cubicTo;
        FT_Outline_Decompose(&m_face->glyph->outline, &funcs, &flattener);
    }
    Outline result;
    // Contours of fewer than three points enclose no area and are dropped.
    for (Contour &c : flattener.outline)
        if (c.size() >= 3)
            result.push_back(std::move(c));
    // Cached even when empty, so a glyph that fails is loaded only once.
    m_outlines.emplace(gid, result);
    return result;
}

const CursiveAnchors &FontFace::cursive(unsigned gid) const
{
    // One shared empty value for glyphs without anchors; it lives as long as the program, so the
    // returned reference stays valid.
    static const CursiveAnchors none;
    auto it = m_cursive.find(gid);
    return it == m_cursive.end() ? none : it->second;
}

// Reads every cursive attachment subtable (lookup type 3, also behind an
// extension lookup) of the GPOS table: entry and exit anchors per glyph.
void FontFace::readCursiveAnchors()
{
    // A font without GPOS gives an empty blob of size 0, and the size check below then skips all
    // reading.
    hb_blob_t *blob = hb_face_reference_table(hb_font_get_face(m_font), HB_TAG('G', 'P', 'O', 'S'));
    unsigned size = 0;
    const char *data = hb_blob_get_data(blob, &size);
    const Reader r{reinterpret_cast<const unsigned char *>(data), size};
    // An anchor table holds its format at 0 and x, y at 2 and 4, relative to the subtable that
    // points to it.
    auto anchor = [&](unsigned at) { return Point{double(r.s16(at + 2)), double(r.s16(at + 4))}; };
    // Keeps each anchor once when several lookups give the same glyph the same point.
    auto addUnique = [](std::vector<Point> &list, Point p) {
        for (const Point &q : list)
            if (q.x == p.x && q.y == p.y)
                return;
        list.push_back(p);
    };
    if (size >= 10) {
        // Offset 8 of the GPOS header holds the lookup list offset; lookup offsets count from the
        // list, and subtable offsets count from their lookup.
        const unsigned lookupList = r.u16(8);
        const unsigned lookupCount = r.u16(lookupList);
        for (unsigned l = 0; l < lookupCount; ++l) {
            const unsigned lookup = lookupList + r.u16(lookupList + 2 + 2 * l);
            const unsigned type = r.u16(lookup);
            const unsigned subCount = r.u16(lookup + 4);
            for (unsigned s = 0; s < subCount; ++s) {
                unsigned sub = lookup + r.u16(lookup + 6 + 2 * s);
                // An extension subtable gives the wrapped type at +2 and a 32-bit offset at +4,
                // counted from itself; only those wrapping type 3 are followed.
                if (type == 9) {
                    if (r.u16(sub + 2) != 3)
                        continue;
                    sub += r.u32(sub + 4);
                } else if (type != 3) {
                    continue;
                }
                // Only cursive format 1 is read: coverage offset at +2, record count at +4, then
                // 4-byte entry and exit records from +6.
                if (r.u16(sub) != 1)
                    continue;
                const std::vector<unsigned> glyphs = coverageGlyphs(r, sub + r.u16(sub + 2));
                const unsigned count = r.u16(sub + 4);
                // Record i belongs to the glyph at coverage index i; records beyond the coverage
                // list are ignored.
                for (unsigned i = 0; i < count && i < glyphs.size(); ++i) {
                    const unsigned entry = r.u16(sub + 6 + 4 * i);
                    const unsigned exit = r.u16(sub + 8 + 4 * i);
                    CursiveAnchors &anchors = m_cursive[glyphs[i]];
                    // A zero offset means the glyph has no anchor of that kind.
                    if (entry)
                        addUnique(anchors.entries, anchor(sub + entry));
                    if (exit)
                        addUnique(anchors.exits, anchor(sub + exit));
                }
            }
        }
    }
    hb_blob_destroy(blob);
}

} // namespace zenvok::glyphgen
