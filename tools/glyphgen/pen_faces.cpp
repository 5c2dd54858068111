/*
 * Holds fixed tables of installed font files: one face for each of the ten pens, looked up by
 * index, and a shorter list of faces with a string of characters from which ornaments are drawn.
 * Each table is a function-local static, built on the first call and returned by reference, so
 * callers may keep the references for the life of the program.
 */
#include "pen_faces.h"

#include <array>
#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

const std::array<PenFace, 10> &faces()
{
    // The order is the pen index, so entry 0 draws pen 0. Entries ending in true are Nastaliq
    // faces, and the rest take the false default.
    static const std::array<PenFace, 10> table{{
        {"/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Bold.ttf", "Noto Nastaliq Urdu Bold", "fonts-noto-core", true},
        {"/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf", "Amiri Regular", "fonts-hosny-amiri"},
        {"/usr/share/fonts/truetype/scheherazade/Scheherazade-Regular.ttf", "Scheherazade New Regular", "fonts-sil-scheherazade"},
        {"/usr/share/fonts/opentype/lateef/Lateef-Regular.ttf", "Lateef Regular", "fonts-sil-lateef"},
        {"/usr/share/fonts/truetype/harmattan/Harmattan-Regular.ttf", "Harmattan Regular", "fonts-sil-harmattan"},
        {"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", "Noto Naskh Arabic Regular", "fonts-noto-core"},
        {"/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf", "Noto Nastaliq Urdu Regular", "fonts-noto-core", true},
        {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "Noto Sans Arabic Regular", "fonts-noto-core"},
        {"/usr/share/fonts/truetype/noto/NotoKufiArabic-Regular.ttf", "Noto Kufi Arabic Regular", "fonts-noto-core"},
        {"/usr/share/fonts/truetype/awami/AwamiNastaliq-Regular.ttf", "Awami Nastaliq Regular", "fonts-sil-awami-nastaliq", true},
    }};
    return table;
}

} // namespace

const PenFace &penFace(int pen)
{
    // Indices outside 0..9 throw std::out_of_range instead of reading past the array.
    if (pen < 0 || pen >= 10)
        throw std::out_of_range("no pen " + std::to_string(pen));
    return faces()[size_t(pen)];
}

const std::vector<PenFace> &ornamentFaces()
{
    // nastaliq is left at its false default on each of these entries.
    static const std::vector<PenFace> list{
        {"/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf", "Amiri Regular", "fonts-hosny-amiri"},
        {"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", "Noto Naskh Arabic Regular", "fonts-noto-core"},
        {"/usr/share/fonts/truetype/scheherazade/Scheherazade-Regular.ttf", "Scheherazade New Regular", "fonts-sil-scheherazade"},
        {"/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf", "Noto Nastaliq Urdu Regular", "fonts-noto-core"},
    };
    return list;
}

// The ornament code walks every ornament face for one character before it moves to the next
// character, so this order decides which ornaments come first.
const std::u32string &ornamentCharacters()
{
    // Rub el hizb, place of sajdah, end of ayah, honorifics and ligature words.
    static const std::u32string chars =
        U"\u06DE\u06E9\uFDFA\uFDFB\uFDF2\u06DD\uFD3E\uFD3F\uFDF3\uFDF4\uFDF5\uFDF6\uFDF7\uFDF8\uFDF9\uFDFC\u060E\u060F\u0609\u066D";
    return chars;
}

} // namespace zenvok::glyphgen
