#pragma once
// Builds the glyph set pen by pen: letters, marks, signs and ornaments from
// the faces, then the given rows and the drawings fitted to them.
#include "catalogue/glyph_catalogue.h"
#include "glyph_set.h"
#include "letter_frame.h"
#include "pen10_letters.h"
#include "pen_context.h"
#include "recipe.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zenvok::glyphgen {

class GlyphSetBuilder {
public:
    GlyphSetBuilder(const GlyphSetInputs &inputs, GlyphSet &set) : m_inputs(inputs), m_set(set) {}

    // Drawn from the faces (letter_rows.cpp, sign_rows.cpp).
    void letter(const catalogue::CatalogueEntry &e, const Recipe &r);
    void plain(const catalogue::CatalogueEntry &e, const Recipe &r);
    void ornament(const catalogue::CatalogueEntry &e, const Recipe &r);

    // Given rows, after every drawing is made (given_rows.cpp, given_marks.cpp).
    void applyFixedRows();
    void standGivenMaddasOverTheirAlef();
    void standGivenStartMarksOverTheirLetter();
    void keepGivenMarksOverStartForms();
    void bringGivenMarksToTheirLetters();

private:
    void count(const std::string &convention, bool departs);
    PenContext &pen(int index);
    void store(Row row, Drawing drawing);
    void storeCentred(Row row, const Shape &shape, const Box &ink, long W, long H, double unit);
    const Row *groupSource(const std::vector<int> &group, const std::map<int, Row> &fixed) const;
    Pen10MarkBox pen10MarkSize(GlyphId mark) const;

    void checkJoinConventions(const JoinFields &j, const LetterFrame &f, int form, int penIndex, long W, long H,
                              double unit);
    void placeAnchors(Row &row, const Shape &shape, const LetterFrame &f, const std::vector<Anchor> &anchors,
                      const PenContext &p, const Coefficients &c);
    Shape ornamentShape(int index);

    std::map<Anchor, Point> markBoxes(int penIndex, const std::map<int, Row> &rows);
    std::set<Anchor> marksComingDown(int glyph) const;
    bool movable(const std::set<int> &marks) const;
    void moveMarkInItsFrame(int penIndex, const std::set<int> &marks, const std::vector<int> &fields, long blankX,
                            long blankY, double unit);

    const GlyphSetInputs &m_inputs;
    GlyphSet &m_set;
    std::map<int, PenContext> m_pens;
    std::map<size_t, std::unique_ptr<FontFace>> m_ornamentFonts;
    std::vector<Shape> m_ornaments;
    std::map<int, Point> m_exits;  // middle and end forms: their exit point in their own drawing
    std::map<int, std::vector<FaceMarkPlace>>
        m_faceMarkPlaces; // given start forms: where the face puts their marks above
    std::set<int> m_ornamentGlyphs;
    size_t m_ornamentCursor = 0;
};

} // namespace zenvok::glyphgen
