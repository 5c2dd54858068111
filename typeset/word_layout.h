#pragma once
// The arithmetic that both typesetters share: a word's advance along its
// joins, the placing of one letter by its form from the pen position, and a
// number's digits turned to reading order once a line's words are placed.
#include "model/letter.h"
#include "model/word.h"

#include <cstddef>
#include <cstdint>

namespace zenvok::typeset {

// The pen position while a text is laid out.
struct PenPosition {
    float x;
    float y;
};

// Adds a letter's share of its word's advance, the word being visited from its
// last letter to its first: the end and middle shares are added to the running
// advance and truncated toward zero one by one; the start letter keeps the whole
// advance, untruncated, in m_fAdvance; an alone letter adds nothing.
void AddAdvanceShare(Letter &letter, int32_t &runningAdvance);

// A digit or full stop typed as a word of its own stands as an alone letter
// does: its right edge at the pen (less the spacing typed before it), its foot
// on the baseline, and the next word one space width past its left edge, so a
// number's digits follow one another leftwards like short words. The drawings'
// metrics rows chain them from the pen point instead: pen 7's put every digit
// ten widths (the zero five) left of the pen and hand the pen back to where it
// was, so all digits of a number land on one spot far left, over the next
// word; pen 10's hang each digit below the baseline to the right of the pen,
// over the word before. Call it once the letter's metrics are fetched.
void StandDigitAsAloneLetter(Letter &letter);

// The digits of a number read left to right, the first typed leftmost, though
// each is a word of its own and words are set right to left. Every run of
// one-digit words typed with no blank between them (a full stop, comma or
// colon between two digits stays in the run), from firstWord on, is
// turned round within the span it was set in: the number takes the same room
// with the same gaps, the words around it stay where they are, and the page
// keeps its words in typed order. Call it once the words are placed.
void SetNumbersInReadingOrder(Page &page, std::size_t firstWord);

// Sets a placed letter's m_fX and m_fY by its form and moves the pen on:
// an alone letter stands its blanks or gap (times spaceWidth) and its entry
// offset left of the pen; the end letter one word advance and the word's
// spacing left of it, on the baseline; middle and start letters hang on the
// join before them. After the alone and start letters the pen stands one space
// width left of the word. first is the word's first letter (letter index 0).
void PlaceLetterByForm(Letter &letter, const Letter &first, PenPosition &pen, float spaceWidth, float baseline);

// A word's first or last letter that has no drawing still makes its form's
// moves of the pen (the spacing before the word, the step to the word's left
// edge and the space after it), with its empty metrics, so that the words
// beside it keep their distance; the letter itself gets no place.
void PassOverUndrawnLetter(const Letter &letter, const Letter &first, PenPosition &pen, float spaceWidth,
                           float baseline);

// Whether any letter of the word has a drawing: a word with none takes no
// room on the page, its undrawn letters make no moves of the pen.
bool HasDrawing(const Word &word);

} // namespace zenvok::typeset
