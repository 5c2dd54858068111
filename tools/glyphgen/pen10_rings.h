#pragma once
// Where a pen-10 end or alone form's ring of drawings starts.
#include "recipe.h"

#include <string_view>

namespace zenvok::glyphgen {

// The typesetter sets one drawing of a pen-10 end or alone form's ring by
// default (alam_07 for alone lam), the others only as the user steps the
// letter's shape. Where the face has fewer drawings than the ring, the rest
// are made up by drawing the face's ones out longer step by step; counted
// from the ring's first drawing, the one set by default stood up to twice
// the face's width ("د ل" for "دل"), end feh a third wider, end kaf and gaf
// two fifths wider ("ترافیک", "کوچک"). Sets `recipe.ringStart` (the default
// drawing's variant) and `recipe.ringSize` for the drawing named `name`
// (without ".emf"); leaves them 0 for drawings no such ring holds.
void pen10CountRingFromDefault(Recipe &recipe, std::string_view name);

} // namespace zenvok::glyphgen
