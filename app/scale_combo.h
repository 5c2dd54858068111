#pragma once
// The word-size selector: a drop-down list of nine sizes on a toolbar. The
// word size follows from the selected index alone (index i gives 0.01 * (i + 1)),
// never from the label.
#include <QComboBox>
#include <QStringList>

class QToolBar;

namespace zenvok::app {

constexpr int kScaleItemCount = 9;
constexpr int kScaleComboWidth = 50;

// The labels on the toolbar ("+60" last) and in the customize dialog ("60" last).
QStringList toolbarScaleLabels();
QStringList dialogScaleLabels();

// A new selector (command 37786, pick-only) with the given labels and selection.
QComboBox *makeScaleCombo(const QStringList &labels, int selected, QWidget *parent);

// The index for a word size: below 0.02 gives 0, each further step of 0.01
// one more, 0.09 or more gives 8; a size that is not a number gives -1.
int scaleComboIndexFor(float scale);

// Every toolbar is registered here when it is made, so that the selectors can
// be found in the order the toolbars were created.
void registerToolbar(QToolBar *toolbar);

// Every selector on every existing toolbar, toolbars in creation order.
QList<QComboBox *> allScaleCombos();

} // namespace zenvok::app
