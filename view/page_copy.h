#pragma once
// The copies of the page that the view makes: into and out of the undo
// history, and from an opened document into the view. Each letter copy is a
// fresh letter that takes every field of its source except the reserved
// fields and scratch values that the copy leaves at their initial state.
// The history shares words instead of copying them: a word goes into the
// history once, brought to that rule in place, and is never changed there
// again (see Page::edit).
#include "model/word.h"

namespace zenvok::view {

enum class CopyRule {
    History,    // snapshots and their restores
    OpenedPage, // the page copied from an opened document: also leaves two reserved flags
};

std::unique_ptr<Letter> copyLetter(const Letter &source, CopyRule rule);
std::unique_ptr<Word> copyWord(const Word &source, CopyRule rule);
Page copyPage(const Page &source, CopyRule rule);

// The page as the undo history keeps it, sharing every word with the page:
// the words that no snapshot holds yet (new or edited since the last one)
// first lose their empty letter slots and take the history's copy rule in
// place; the others took it when they went into the history.
Page shareWithHistory(Page &page);

} // namespace zenvok::view
