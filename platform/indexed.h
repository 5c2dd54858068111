#pragma once
// Checked element access for the page and a word's letters: an index outside
// the array raises InvalidArgumentError instead of reading past it.
#include "platform/errors.h"

#include <cstddef>
#include <string>

namespace zenvok {

template <typename Container>
auto &checkedAt(Container &c, long long index)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= static_cast<unsigned long long>(c.size()))
        throw InvalidArgumentError("index " + std::to_string(index) + " outside an array of " +
                                   std::to_string(c.size()));
    return c[static_cast<std::size_t>(index)];
}

} // namespace zenvok
