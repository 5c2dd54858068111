/*
 * Turns a catalogue file name into a Recipe by the naming scheme of its pen: symbol stamps by
 * number, pen 10 by its own prefixes and stems, and pens 1 to 9 as "f?_" followed by a mark, digit
 * or form-letter name. Each parser tries mark, digit and other fixed words before falling back to
 * letters. Each throws std::invalid_argument on a name it cannot place. Pen-10 results then go
 * through pen10CountRingFromDefault to fill the ring fields.
 */
#include "recipe.h"

#include "pen10_rings.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zenvok::glyphgen {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Splits a trailing decimal number off: "be13" -> ("be", 13); none -> 0.
std::pair<std::string, int> splitNumber(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && isDigit(text[end - 1]))
        --end;
    if (end == text.size())
        return {std::string(text), 0};
    return {std::string(text.substr(0, end)), std::stoi(std::string(text.substr(end)))};
}

// Maps the one-letter form prefix to a Form. 0 marks an unknown letter, which every caller treats
// as an unreadable name.
int formOf(char letter)
{
    switch (letter) {
    case 's': return kStart;
    case 'm': return kMiddle;
    case 'e': return kEnd;
    case 'a': return kAlone;
    default: return 0;
    }
}

// Matching is against the whole name left once a trailing number is removed, so both spellings of
// the three-dot words work and the order of entries does not matter.
const std::array<std::pair<std::string_view, MarkKind>, 8> kMarkWords{{
    {"kolah", MarkKind::Madda},
    {"dot", MarkKind::Dot},
    {"twodot", MarkKind::TwoDots},
    {"threedot_down", MarkKind::ThreeDotsBelow},
    {"threedot_up", MarkKind::ThreeDotsAbove},
    {"threedotdown", MarkKind::ThreeDotsBelow},
    {"threedotup", MarkKind::ThreeDotsAbove},
    {"sarkesh_ge", MarkKind::GafStroke},
}};

const std::array<std::string_view, 10> kDigitWords{"zero", "one", "two", "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};

const std::array<std::pair<std::string_view, char32_t>, 11> kPunctuation{{
    {"add", U'+'},
    {"colon", U':'},
    {"dash", U'-'},
    {"equal", U'='},
    {"exclamation", U'!'},
    {"multiply", U'\u00D7'},
    {"prentez_left", U'('},
    {"prentez_right", U')'},
    {"question", U'\u061F'},
    {"semicolon", U'\u061B'},
    {"virgul", U'\u060C'},
}};

// Stems of pen 10, longest first so that "he" wins over "h".
const std::array<std::string_view, 20> kPen10Stems{"ghaf", "alef", "noon", "ain", "dal", "kaf", "lam", "mim",
                                                   "sad", "sin", "waw", "be", "fe", "h1", "h2", "he",
                                                   "re", "ta", "ya", "h"};

// stem is the name after "f?_". Here a mark's number is its variant as written: "twodot2" becomes
// a TwoDots mark of variant 2.
Recipe lettersOfPens1To9(int pen, std::string_view stem)
{
    Recipe r;
    r.pen = pen;
    for (const auto &[word, kind] : kMarkWords) {
        auto [name, number] = splitNumber(stem);
        if (name == word) {
            r.kind = Kind::Mark;
            r.mark = kind;
            r.variant = number;
            return r;
        }
    }
    for (size_t d = 0; d < kDigitWords.size(); ++d)
        if (stem == kDigitWords[d]) {
            r.kind = Kind::Digit;
            // Digit words give Extended Arabic-Indic digits: "three" gives U+06F3.
            r.character = char32_t(0x06F0 + d);
            return r;
        }
    // A letter needs a known form letter, an underscore and at least one more character, as in
    // "m_be3".
    if (stem.size() < 3 || stem[1] != '_' || formOf(stem[0]) == 0)
        throw std::invalid_argument("unknown drawing name " + std::string(stem));
    r.kind = Kind::Letter;
    r.form = formOf(stem[0]);
    std::string_view rest = stem.substr(2);
    // Joined and lengthened drawings: stem-element-element...
    std::string_view last = rest;
    size_t dash = rest.find('-');
    std::string head(rest.substr(0, dash));
    // Without a dash the rest is the group plus variant: "be13" gives group "be", variant 13.
    if (dash == std::string_view::npos) {
        auto [name, number] = splitNumber(rest);
        r.group = name;
        r.variant = number;
        return r;
    }
    // With dashes, the head becomes the group as it is, with no number split off. Each later
    // element is a kashida word or a neighbour, and only the last element's number sets the
    // variant: "lam-ya-long" gives group "lam", neighbour "ya" and kashida 2.
    r.group = head;
    last = rest.substr(dash + 1);
    while (!last.empty()) {
        size_t next = last.find('-');
        std::string_view element = last.substr(0, next);
        auto [name, number] = splitNumber(element);
        if (next == std::string_view::npos)
            r.variant = number;
        // Kashida elements add up, "ksh" counting 1 and "long" 2. Any other word overwrites the
        // neighbour, so the last such word wins.
        if (name == "ksh")
            r.kashida += 1;
        else if (name == "long")
            r.kashida += 2;
        else
            r.neighbour = name;
        last = next == std::string_view::npos ? std::string_view() : last.substr(next + 1);
    }
    return r;
}

// Every pen-10 recipe carries pen index 9.
Recipe lettersOfPen10(std::string_view name)
{
    Recipe r;
    r.pen = 9;
    if (name == "enter") {
        r.kind = Kind::LineBreak;
        return r;
    }
    if (name.substr(0, 7) == "symbol_") {
        r.kind = Kind::Ornament;
        // symbol_1 gives ornament 32, numbering pen 10's symbols after the 32 indices that
        // recipeFor gives the symbol stamps.
        r.ornament = 32 + std::stoi(std::string(name.substr(7))) - 1;
        return r;
    }
    if (name.substr(0, 2) == "z_") {
        std::string_view word = name.substr(2);
        auto [base, number] = splitNumber(word);
        // A trailing underscore before the number is dropped and the number counts from 1:
        // "z_dot_2" gives base "dot" and variant 1, and no number gives variant 0.
        if (!base.empty() && base.back() == '_')
            base.pop_back();
        r.variant = number > 0 ? number - 1 : 0;
        const std::array<std::pair<std::string_view, MarkKind>, 8> marks{{
            {"dot", MarkKind::Dot},
            {"2dot", MarkKind::TwoDots},
            {"3dotup", MarkKind::ThreeDotsAbove},
            {"3dotdowm", MarkKind::ThreeDotsBelow},
            {"kolah", MarkKind::Madda},
            {"sarkesh_gaf", MarkKind::GafStroke},
            {"sarkesh_kaf", MarkKind::KafStroke},
            {"hamzeh", MarkKind::Hamza},
        }};
        for (const auto &[w, kind] : marks)
            if (base == w) {
                r.kind = Kind::Mark;
                r.mark = kind;
                return r;
            }
        for (size_t d = 0; d < kDigitWords.size(); ++d)
            if (base == kDigitWords[d]) {
                r.kind = Kind::Digit;
                r.character = char32_t(0x06F0 + d);
                return r;
            }
        for (const auto &[w, c] : kPunctuation)
            if (base == w) {
                r.kind = Kind::Punctuation;
                r.character = c;
                return r;
            }
        throw std::invalid_argument("unknown drawing name " + std::string(name));
    }
    // Checked before the general letter path, which would read "msinksh3" as sin with kashida 2
    // and variant 0. Here it gives a middle sin with kashida 1 and variant 2, and kind keeps its
    // default, Letter.
    if (name.substr(0, 7) == "msinksh") {  // msinksh1 .. msinksh4
        r.form = kMiddle;
        r.group = "sin";
        r.kashida = 1;
        r.variant = std::stoi(std::string(name.substr(7))) - 1;
        return r;
    }
    r.kind = Kind::Letter;
    r.form = formOf(name[0]);
    if (r.form == 0)
        throw std::invalid_argument("unknown drawing name " + std::string(name));
    std::string_view rest = name.substr(1);
    // A stem counts only where nothing, '_' or "ksh" follows it, so "h" does not match the start
    // of "he_alef".
    for (std::string_view stem : kPen10Stems) {
        if (rest.substr(0, stem.size()) != stem)
            continue;
        std::string_view tail = rest.substr(stem.size());
        if (!tail.empty() && tail[0] != '_' && tail.substr(0, 3) != "ksh")
            continue;
        r.group = std::string(stem);
        // For example, "mbeksh_alef" gives kashida 2 and, from the words below, neighbour "alef".
        if (tail.substr(0, 3) == "ksh") {  // kashida join: m{stem}ksh_{next}
            r.kashida = 2;
            tail = tail.substr(3);
        }
        // tail is now "" or "_..." : split on '_'
        std::string words;
        int number = 0;
        // Each pass drops the leading '_' and takes one word. A word starting with a digit sets
        // the number, the last such word winning, and the others are joined back with '_':
        // "mbe_alef_1" gives words "alef" and number 1.
        while (!tail.empty()) {
            tail = tail.substr(1);
            size_t next = tail.find('_');
            std::string_view word = tail.substr(0, next);
            if (!word.empty() && isDigit(word[0]))
                number = std::stoi(std::string(word));
            else
                words += (words.empty() ? "" : "_") + std::string(word);
            tail = next == std::string_view::npos ? std::string_view() : tail.substr(next);
        }
        // Names number variants from 1, so "_1" and no number both give variant 0.
        r.variant = number > 0 ? number - 1 : 0;
        // A few word sets have fixed meanings, and any other joined text, empty included, becomes
        // the neighbour as it stands. A "ksh" word sets kashida 1, replacing the 2 set for a stem
        // ending in "ksh".
        if (words == "ksh") {
            r.kashida = 1;
        } else if (words == "sinksh") {
            r.kashida = 1;
            r.neighbour = "sin";
        } else if (words == "back") {
            r.yaBack = true;
        } else if (words == "long") {
            r.lengthened = true;
        } else if (words == "yaback") {
            r.neighbour = "ya";
            r.yaBack = true;
        } else if (words == "yalong") {
            r.neighbour = "ya";
            r.lengthened = true;
        } else if (words == "keh") {
            r.neighbour = "kaf";
        } else if (words == "la") {
            r.neighbour = "lam";
        } else {
            r.neighbour = words;
        }
        return r;
    }
    throw std::invalid_argument("unknown drawing name " + std::string(name));
}

} // namespace

// The ".emf" suffix is optional. A negative pen means a symbol stamp, pen 9 uses pen 10's scheme,
// and other pens need "f?_" before the drawing name. The character after 'f' is not compared with
// pen.
Recipe recipeFor(int pen, const std::string &fileName)
{
    std::string_view name(fileName);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".emf")
        name.remove_suffix(4);
    if (pen < 0) {  // Symb_1 .. Symb_46
        Recipe r;
        r.kind = Kind::Ornament;
        const int n = std::stoi(std::string(name.substr(5)));
        // Symb_1..16 give ornaments 0..15, and Symb_31..46 give 16..31.
        r.ornament = n <= 16 ? n - 1 : 16 + (n - 31);
        return r;
    }
    if (pen == 9) {
        Recipe r = lettersOfPen10(name);
        pen10CountRingFromDefault(r, name);
        return r;
    }
    // The name must start with 'f', have '_' as its third character and have at least one
    // character after that.
    if (name.size() < 4 || name[0] != 'f' || name[2] != '_')
        throw std::invalid_argument("unknown drawing name " + fileName);
    return lettersOfPens1To9(pen, name.substr(3));
}

} // namespace zenvok::glyphgen
