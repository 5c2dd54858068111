/*
 * A freshly constructed Letters starts with an m_nGlyph of -1.
 */
#include "model/letters.h"
#include <gtest/gtest.h>
TEST(Smoke, NewLetter) { Letters l; EXPECT_EQ(l.m_nGlyph, -1); }
