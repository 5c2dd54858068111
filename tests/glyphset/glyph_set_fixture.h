#pragma once
// A test over the ten pens (the parameter, 0 to 9) with the generated glyph
// set's drawings loaded once for the suite.
#include "generated_glyphs.h"

#include "catalogue/image_table.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphset {

class GlyphSetPens : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        const Generated &g = generated();
        if (!g.ok)
            return;
        s_table = new zenvok::catalogue::ImageTable;
        s_table->loadSymbols(g.drawings);
        s_table->loadCatalogue(g.drawings);
    }
    static void TearDownTestSuite()
    {
        delete s_table;
        s_table = nullptr;
    }
    // Fails the test when the generator did not run.
    static void requireGlyphSet()
    {
        const Generated &g = generated();
        ASSERT_TRUE(g.ok) << g.message.toStdString();
        ASSERT_NE(s_table, nullptr);
    }
    static inline zenvok::catalogue::ImageTable *s_table = nullptr;
    const int pen = GetParam();
};

// Names a pen's instance of a test after the pen: "Pen1" to "Pen10".
inline std::string penName(const ::testing::TestParamInfo<int> &info)
{
    return "Pen" + std::to_string(info.param + 1);
}

} // namespace glyphset
