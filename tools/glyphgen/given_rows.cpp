#include "glyph_set_builder.h"

#include "given_letters.h"
#include "glyph_rules.h"
#include "pen10_letters.h"
#include "pen_faces.h"

#include <algorithm>
#include <cmath>

namespace zenvok::glyphgen {

// Rows given exactly and groups of equal rows: the drawings are fitted to their boxes.
void GlyphSetBuilder::applyFixedRows()
{
    std::map<int, Row> fixed = m_inputs.fixedRows;
    // Pen 10's start and middle forms drawn in a row made for another glyph
    // of their group: the drawing that row was made for, as the face draws
    // it, and that drawing's exit.
    std::map<int, Drawing> boxDrawings;
    std::map<int, Point> boxExits;
    std::map<int, double> rowInkRights;  // start forms drawn for dal: where the row's own drawing's ink ends
    for (const std::vector<int> &group : m_inputs.identical) {
        const Row *source = groupSource(group, fixed);
        if (source == nullptr && m_set.rows.count(group.front()))
            source = &m_set.rows.at(group.front());
        if (source == nullptr)
            continue;
        const Row copy = *source;
        for (int g : group) {
            Row r = copy;
            r.glyph = g;
            if (!fixed.count(g))
                fixed[g] = r;
            if (g != copy.glyph && m_set.drawings.count(copy.glyph) && pen10SameStart(g, copy.glyph))
                boxDrawings[g] = m_set.drawings.at(copy.glyph);
            if (g != copy.glyph && m_set.drawings.count(copy.glyph) && pen10StartBeforeDalInRowOf(g, copy.glyph))
                rowInkRights[g] = boxOf(m_set.drawings.at(copy.glyph).outline).right;
            if (g != copy.glyph && m_set.drawings.count(copy.glyph) && m_exits.count(copy.glyph)
                && pen10SameMiddle(g, copy.glyph)) {
                boxDrawings[g] = m_set.drawings.at(copy.glyph);
                boxExits[g] = m_exits.at(copy.glyph);
            }
        }
    }
    for (const auto &[glyph, row] : fixed) {
        m_set.rows[glyph] = row;
        auto it = m_set.drawings.find(glyph);
        if (it == m_set.drawings.end())
            continue;
        const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
        const int penIndex = entry ? entry->pen : -1;
        const double unit = penIndex < 0 ? double(row.factor) : double(row.factor) * (penIndex == kPen9 ? 20.0 : 1.0);
        const double width = row.number(0) * unit, height = row.number(1) * unit;
        const double entryX = row.number(2) * unit, entryY = row.number(3) * unit;
        Point target{width / 2, height / 2};
        if (entryX < 0 && std::abs(entryX + width) < 1e-6)
            target = Point{width, -entryY};       // end and alone forms: the baseline end
        else if (entryY < 0)
            target = Point{-entryX, -entryY};     // start and middle forms: the join
        const auto exit = m_exits.find(glyph);
        if (exit != m_exits.end() && entryY < 0 && !(entryX < 0 && std::abs(entryX + width) < 1e-6)) {
            // A given middle form: stretch the drawing between its two joins
            // so that both meet the given entry and exit.
            if (const auto own = boxExits.find(glyph); own != boxExits.end()
                && pen10ShrunkBetweenJoins(it->second, exit->second.x - it->second.reference.x,
                                           row.number(4) * unit + entryX, height)) {
                it->second = boxDrawings.at(glyph);
                exit->second = own->second;
            }
            const Drawing &d = it->second;
            const double span = exit->second.x - d.reference.x;
            const double wanted = row.number(4) * unit - (-entryX);
            if (span > 1 && wanted > 1) {
                Drawing out;
                out.width = width;
                out.height = height;
                out.reference = target;
                out.outline = d.outline;
                const double sx = wanted / span;
                const double sy = std::min(sx, height / std::max(d.height, 1e-9));
                if (penIndex >= 0 && penIndex < kPen10) {
                    const Point exitAt{row.number(4) * unit, row.number(5) * unit};
                    if (m_inputs.fixedRows.count(glyph) &&
                        drawnLevel(out, d, exit->second, sy, target, exitAt, row, unit, markBoxes(penIndex, fixed))) {
                        it->second = std::move(out);
                        continue;
                    }
                    // Pens 1 to 9 chain letters join to join: the entry
                    // lands on its join exactly, and a slant brings the
                    // exit onto the given exit, where the letter before hangs.
                    mapLinear(out.outline, sx, target.x - sx * d.reference.x, sy, target.y - sy * d.reference.y);
                    const double exitY = target.y + sy * (exit->second.y - d.reference.y);
                    const double slant = (exitAt.y - exitY) / (exitAt.x - target.x);
                    for (Contour &c : out.outline)
                        for (Point &q : c)
                            q.y += slant * (q.x - target.x);
                    it->second = std::move(out);
                    if (m_inputs.fixedRows.count(glyph))
                        reachTowardMarks(it->second, row, unit, target, kMiddle, false, markBoxes(penIndex, fixed), {});
                    continue;
                }
                double oy = target.y - sy * d.reference.y;
                oy = std::clamp(oy, 0.0, std::max(0.0, height - sy * d.height));
                mapLinear(out.outline, sx, target.x - sx * d.reference.x, sy, oy);
                it->second = std::move(out);
                continue;
            }
        }
        if (penIndex == kPen10 && exit != m_exits.end() && entryX < 0 && std::abs(entryX + width) < 1e-6) {
            // A given end form of pen 10: the letter before it hangs on the
            // given exit, so the drawing's own exit is put there.
            Drawing &d = it->second;
            pen10HangOnGivenExit(d, width, height, exit->second, Point{row.number(4) * unit, row.number(5) * unit});
            d.width = width;
            d.height = height;
            d.reference = target;
            continue;
        }
        const bool endForm = entryX < 0 && std::abs(entryX + width) < 1e-6;
        if (penIndex >= 0 && penIndex < kPen10 && endForm && exit != m_exits.end() && row.stores(5)) {
            // A given end form: the letter before it hangs on the given
            // exit, so the drawing's own exit is put there. Fitted by its
            // baseline end instead, a foot that joins lower than the given
            // exit (end alef) curls back up to the letter before as a loop.
            it->second.reference = exit->second;
            target = Point{row.number(4) * unit, row.number(5) * unit};
        }
        const bool givenLetter = penIndex >= 0 && penIndex < kPen10 && m_inputs.fixedRows.count(glyph);

        const bool startForm = entryY < 0 && !endForm && std::abs(row.number(4) * unit - width) < 1e-6;
        if (const auto own = boxDrawings.find(glyph); own != boxDrawings.end())
            if (pen10ShrunkInBox(it->second, width, height)) {
                if (std::optional<Drawing> faceSize = pen10AtFaceSizeOnJoin(it->second, own->second, width, height, target)) {
                    it->second = std::move(*faceSize);
                    continue;
                }
                it->second = own->second;
            }
        const Drawing face = it->second;
        // An alone form taller than wide (ain) has no stroke along the
        // line to draw out: it keeps the face's proportions more closely.
        const Box faceInk = boxOf(face.outline);
        const bool uprightAlone = givenLetter && recipeFor(penIndex, entry->fileName).form == kAlone
            && faceInk.height() > faceInk.width();
        if (penIndex >= 0 && recipeFor(penIndex, entry->fileName).kind == Kind::Digit) {
            // A digit given a larger box than the face draws it at the pen's
            // size keeps the face's size too: pen 7's zero, filling its box,
            // stood a blot half as tall as the other digits (the face's zero
            // is a small diamond), and the typed full stop takes its drawing.
            it->second = centredInBox(it->second, width, height);
            continue;
        }
        if (penIndex >= 0 && !penFace(penIndex).nastaliq && recipeFor(penIndex, entry->fileName).kind == Kind::Mark) {
            // A mark given a larger box than the face draws it at the pen's
            // size keeps the face's size, in the middle of its box: filling
            // the box, a dot stands up to half as large again as the face's
            // and reads as two or three (beh as peh, jeem as tcheh). The
            // given rows of the Nastaliq pen hang their dots as far from
            // their letters as a reader still takes them for theirs, from
            // the box's edge: there the dot fills its box.
            it->second = centredInBox(it->second, width, height);
            continue;
        }
        // A pen-10 start form drawn for dal in a row made for another
        // drawing of its letter is fitted by its ink, which ends where that
        // drawing's ink ends: the blank its own frame holds right of the ink
        // (the room its marks take there) is no part of that row, and fitted
        // by its frame, start khah before dal stood at under half the face's
        // size, its dal read as reh ("خرا" for "خدا").
        Drawing inked = it->second;
        if (const auto rowInk = rowInkRights.find(glyph); rowInk != rowInkRights.end()) {
            const double reach = faceInk.right - inked.reference.x, room = rowInk->second - target.x;
            if (reach > 0 && room > 0)
                inked.width = std::min(inked.width, std::max(faceInk.right, width * reach / room));
        }
        // An upright alone form in a box larger than the face draws it
        // starts from the face's size, not scaled up to the box: only the
        // box's least fill and the marks its row places draw it out, where
        // they must (fillGivenBox, reachTowardMarks). Scaled up first, pen
        // 9's alone ain and ghain then reached up for the given dot 1.5
        // alef over the line and stood 1.7 alef tall (the face's 1.07),
        // dwarfing the word (باغ); from the face's size, 1.6, sunk below
        // the line no deeper than the face's.
        it->second = fitted(inked, width, height, target, penIndex >= 0 && penIndex < kPen10,
                            uprightAlone ? 1.0 : INFINITY);
        if (penIndex == kPen10 && !endForm && entryY < 0)
            if (std::optional<Drawing> onJoin = pen10FittedOnJoin(it->second, inked, width, height, target))
                it->second = std::move(*onJoin);
        // A pen-10 start form that keeps its own drawing in a row made for
        // another of its letter (seen before dal and ain, drawn from the
        // face's form before dal, in the row of seen before waw), fitted at
        // under kPen10LeastBoxScale of the face's size, stands its strokes
        // above the join as tall as the face draws them, as a given start
        // seen does: fitted whole, its teeth stood half as tall ("شعر", "سد").
        // Kaf's body is cut from its stroke, which hangs from the box.
        if (penIndex == kPen10 && !endForm && entryY < 0 && exit == m_exits.end() && !boxDrawings.count(glyph)
            && pen10ShrunkInBox(face, width, height) && recipeFor(penIndex, entry->fileName).group != "kaf")
            keepFaceHeight(it->second, face, target);
        if (givenLetter) {
            const std::map<Anchor, Point> marks = markBoxes(penIndex, fixed);
            // A start form dotted below keeps the face's proportions (reachDownWithTip).
            // An end form (alef) keeps them across too and moves toward its
            // box's edge whole (reachBoxStart): stretched across, the curve
            // at its stem's foot swelled into a belly.
            if (!startForm || marksBelow(row, unit, height, marks).empty()) {
                fillGivenBox(it->second, target, !uprightAlone && !endForm, startForm);
                if (startForm)
                    keepFaceHeight(it->second, face, target);
            }
            if (endForm && exit != m_exits.end())
                reachBoxStart(it->second, target);
            const int form = startForm ? kStart : endForm ? recipeFor(penIndex, entry->fileName).form : kMiddle;
            reachTowardMarks(it->second, row, unit, target, form, uprightAlone, marks, marksComingDown(glyph));
        }
    }
}

// The size of the box each of a pen's anchors places its mark in, as the
// mark's row gives it (in value units).
std::map<Anchor, Point> GlyphSetBuilder::markBoxes(int penIndex, const std::map<int, Row> &rows)
{
    std::map<Anchor, Point> boxes;
    const PenContext &p = pen(penIndex);
    for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
        const auto glyph = p.markGlyphs.find(markOf(Anchor(a)));
        if (glyph == p.markGlyphs.end())
            continue;
        const Row *row = rows.count(glyph->second) ? &rows.at(glyph->second)
            : m_set.rows.count(glyph->second)      ? &m_set.rows.at(glyph->second)
                                                   : nullptr;
        if (row != nullptr) {
            const double u = unitOf(penIndex, glyph->second);
            boxes[Anchor(a)] = Point{row->number(0) * u, row->number(1) * u};
        }
    }
    return boxes;
}

} // namespace zenvok::glyphgen
