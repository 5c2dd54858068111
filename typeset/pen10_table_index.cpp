/*
 * Builds, on first use, one static index over pen 10's generated tables, so that each lookup by
 * code unit is a range check plus an array read. The Index constructor first fills every slot with
 * its empty value. It then writes each table row's position at that row's code, so a later row for
 * the same code overwrites an earlier one, except in the mark slots. The public functions reject
 * codes outside 0 to 0x06FF and forms outside their range before indexing, then map the stored row
 * numbers back to table entries.
 */
#include "typeset/pen10_table_index.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace zenvok::typeset::pen10 {

namespace {

// Every code unit in pen 10's tables lies below this bound.
constexpr int32_t kCodeLimit = 0x0700;
// At most two mark rules share a code and form: one for a specific drawing, one for the rest.
constexpr int kRulesPerSlot = 2;

struct Index {
    std::array<int8_t, kCodeLimit> group;
    // cls holds only the middle and end forms: form 2 goes to column 0 and form 3 to column 1.
    std::array<std::array<int8_t, 2>, kCodeLimit> cls; // [code][form - 2]
    std::array<int16_t, kCodeLimit> alone;
    std::array<int16_t, kCodeLimit> end;
    // marks is indexed by form - 1, so forms 1 to 4 go to columns 0 to 3.
    std::array<std::array<std::array<int16_t, kRulesPerSlot>, 4>, kCodeLimit> marks; // [code][form - 1]

    Index()
    {
        group.fill(kNoGroup);
        cls.fill({kNoClass, kNoClass});
        alone.fill(-1);
        end.fill(-1);
        marks.fill({{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}});

        // group.at and cls.at throw std::out_of_range for a generated row whose code is 0x0700 or
        // more, or whose form lies outside the indexed columns, so such a table fails on the first
        // lookup.
        for (const auto &m : groupMembers())
            group.at(m.code) = static_cast<int8_t>(m.group);
        for (const auto &m : classMembers())
            cls.at(m.code).at(m.form - 2) = static_cast<int8_t>(m.cls);
        fillRows(alone, aloneDrawings());
        fillRows(end, endDrawings());
        const auto rules = markRules();
        // The first rule found for a code and form fills slot 0, the second fills slot 1, and a
        // third throws std::logic_error. For example, rules at table rows 7 and 12 give the slot
        // {7, 12}, and row 7 is tried first.
        for (size_t i = 0; i < rules.size(); ++i) {
            auto &slot = marks.at(rules[i].code).at(rules[i].form - 1);
            if (slot[0] < 0)
                slot[0] = static_cast<int16_t>(i);
            else if (slot[1] < 0)
                slot[1] = static_cast<int16_t>(i);
            else
                throw std::logic_error("pen 10 mark table: more than two rules for one letter and form");
        }
    }

    static void fillRows(std::array<int16_t, kCodeLimit> &target, std::span<const CodeDrawing> rows)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            target.at(rows[i].code) = static_cast<int16_t>(i);
    }
};

// The function-local static is built once, on the first call from any lookup, and the language
// makes that construction thread-safe. If the constructor throws, the exception reaches that
// caller, and the next call tries the build again.
const Index &index()
{
    static const Index built;
    return built;
}

bool inRange(int32_t code) { return code >= 0 && code < kCodeLimit; }

// Is matches only rule.testGlyph and IsNot matches every other glyph. A value outside the enum
// falls through to false.
bool ruleApplies(const MarkRule &rule, GlyphId glyph)
{
    switch (rule.test) {
    case GlyphTest::Any:
        return true;
    case GlyphTest::Is:
        return glyph == rule.testGlyph;
    case GlyphTest::IsNot:
        return glyph != rule.testGlyph;
    }
    return false;
}

} // namespace

int groupOf(int32_t code)
{
    return inRange(code) ? index().group[code] : kNoGroup;
}

int classOf(int32_t code, int32_t form)
{
    if (!inRange(code) || (form != FormMiddle && form != FormEnd))
        return kNoClass;
    // form is 2 or 3 here, so form - 2 is 0 or 1.
    return index().cls[code][form - 2];
}

const CodeDrawing *aloneDrawing(int32_t code)
{
    if (!inRange(code))
        return nullptr;
    const int row = index().alone[code];
    // A row of -1 means the code has no entry. Any other row indexes the same span that the
    // constructor numbered.
    return row < 0 ? nullptr : &aloneDrawings()[row];
}

const CodeDrawing *endDrawing(int32_t code)
{
    if (!inRange(code))
        return nullptr;
    const int row = index().end[code];
    return row < 0 ? nullptr : &endDrawings()[row];
}

const MarkRule *markRuleFor(int32_t code, int32_t form, GlyphId glyph)
{
    if (!inRange(code) || form < FormStart || form > FormAlone)
        return nullptr;
    const auto rules = markRules();
    // Slot 0 is tried before slot 1, so when both rules apply the one earlier in the table wins.
    // Empty slots (-1) are skipped.
    for (int16_t row : index().marks[code][form - 1]) {
        if (row >= 0 && ruleApplies(rules[row], glyph))
            return &rules[row];
    }
    return nullptr;
}

} // namespace zenvok::typeset::pen10
