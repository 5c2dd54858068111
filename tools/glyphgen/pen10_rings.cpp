/*
 * For a pen-10 end or alone letter, finds the ring its drawing belongs to by the part of its name
 * before "_<number>". It then records which variant the typesetter's default drawing of that stem
 * is, and the highest number any catalogue file of the same stem carries. Names with no numeric
 * suffix, other kinds and other forms leave the recipe as it is.
 */
#include "pen10_rings.h"

#include "catalogue/glyph_catalogue.h"
#include "typeset/pen10_tables.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zenvok::glyphgen {

namespace {

// A ring drawing's name without its number: "alam_07" -> "alam"; empty
// where the name ends in no "_" and number.
std::string_view ringStem(std::string_view name)
{
    const size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 == name.size())
        return {};
    for (size_t i = underscore + 1; i < name.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(name[i])) == 0)
            return {};
    return name.substr(0, underscore);
}

// Called only on names whose stem is not empty, so the text after the underscore is all digits:
// "alam_07" gives 7.
int ringNumber(std::string_view name) { return std::stoi(std::string(name.substr(ringStem(name).size() + 1))); }

} // namespace

void pen10CountRingFromDefault(Recipe &recipe, std::string_view name)
{
    if (recipe.kind != Kind::Letter || (recipe.form != kAlone && recipe.form != kEnd))
        return;
    const std::string_view stem = ringStem(name);
    if (stem.empty())
        return;
    const auto drawings = recipe.form == kEnd ? typeset::pen10::endDrawings() : typeset::pen10::aloneDrawings();
    const auto byDefault = std::find_if(drawings.begin(), drawings.end(),
                                        [&](const auto &d) { return ringStem(d.drawing) == stem; });
    if (byDefault == drawings.end())
        return;
    int size = 0;
    for (const catalogue::CatalogueEntry &e : catalogue::penEntries(recipe.pen)) {
        std::string_view other(e.fileName);
        // Catalogue file names carry ".emf", which would keep ringStem from finding the trailing
        // number.
        if (other.size() > 4 && other.substr(other.size() - 4) == ".emf")
            other.remove_suffix(4);
        if (ringStem(other) == stem)
            size = std::max(size, ringNumber(other));
    }
    // Names number drawings from 1 while variants start at 0, so a default of alam_07 gives
    // ringStart 6.
    recipe.ringStart = ringNumber(byDefault->drawing) - 1;
    recipe.ringSize = size;
}

} // namespace zenvok::glyphgen
