#pragma once
// Text entry by right click: the dialog the view asks for text and a pen, and
// the word editing steps that work on the page alone (finding the word under
// a point, its text, hiding it where the new text will take its place).
#include "model/word.h"
#include "typeset/typeset_host.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace zenvok::view {

struct TextEntryResult {
    QString text;    // line breaks as CR LF
    QString penName; // the chosen pen's list text, empty when none was chosen
};

// The text dialog as the view sees it; the application supplies it.
class TextEntryPrompt {
public:
    virtual ~TextEntryPrompt() = default;
    // Opens the dialog with its top edge centred on `screenPoint` and `text` in
    // its edit box; nothing when it was not closed with OK.
    virtual std::optional<TextEntryResult> askText(QPoint screenPoint, const QString &text) = 0;
};

void setTextEntryPrompt(TextEntryPrompt *prompt);
TextEntryPrompt *textEntryPrompt();

// The text of one letter code for word editing; empty for codes that have none.
QString LetterToText(int code);

// The dialog's edit box works with LF line breaks; the text it hands back and
// the text it opens with have them as CR LF.
QString toCrLf(const QString &text);
QString fromCrLf(const QString &text);

// The pen a right click types with: the one the dialog's pen text names (see
// penIndexFromName), pen 1 (index 0) when it names none.
int entryPen(const QString &penName);
// Sets typed text at the host's insertion point: pen 10 (index 9) with its
// own typesetter, every other pen index with the typesetter of pens 1 to 9.
void typesetEntry(TypesetHost &host, const QString &text, int pen);

// The pen index named by a pen's list text: the last of the digits 1 to 9, or
// "10", that it contains, minus one; nothing when it names none.
std::optional<int> penIndexFromName(const QString &name);

// The word under a logical point for Edit Word: the word of the first letter,
// neither locked nor deleted, whose box strictly contains the point; -1 for none.
int wordIndexAt(const Page &page, QPoint logical);

// The text of a word: its letters that are neither locked nor deleted, in order.
QString wordText(const Word &word);

struct HiddenWord {
    int pen = 0;         // the pen of the word's last letter
    float insertX = 0.0f; // where the new text starts: the old word's right end
    float insertY = 0.0f; // on the old word's baseline
    bool insertSet = false;
};

// Hides every letter of the word at `wordIndex` whose word index is that index
// (locked letters too), parking them at (100000, 100000), and returns where
// the replacing text starts. Throws InvalidArgumentError for an index outside the page.
HiddenWord hideWordForEdit(Page &page, int wordIndex);

} // namespace zenvok::view
