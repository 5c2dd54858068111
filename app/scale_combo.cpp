/*
 * Builds word-size selectors and finds them again across toolbars. It keeps a registry of toolbars
 * in the order they were made and picks out combo boxes marked with the word-size command.
 */
#include "app/scale_combo.h"

#include "app/resource_ids.h"

#include <QPointer>
#include <QToolBar>
#include <QWidgetAction>

#include <cmath>
#include <vector>

namespace zenvok::app {

namespace {

std::vector<QPointer<QToolBar>> &toolbars()
{
    // A function-local static; its QPointer entries turn null when their toolbar is destroyed, and
    // both users below drop those first.
    static std::vector<QPointer<QToolBar>> list;
    return list;
}

} // namespace

QStringList toolbarScaleLabels()
{
    return {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"),
            QStringLiteral("40"), QStringLiteral("45"), QStringLiteral("50"), QStringLiteral("+60")};
}

QStringList dialogScaleLabels()
{
    QStringList labels = toolbarScaleLabels();
    // Only the last label differs: "+60" becomes "60".
    labels.last() = QStringLiteral("60");
    return labels;
}

QComboBox *makeScaleCombo(const QStringList &labels, int selected, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    // allScaleCombos matches on this command id property, not on the object name.
    combo->setProperty("commandId", ID_WORD_SIZE);
    combo->setObjectName(QStringLiteral("wordSizeCombo"));
    combo->addItems(labels);
    combo->setMinimumWidth(kScaleComboWidth);
    combo->setCurrentIndex(selected);
    combo->setToolTip(QString()); // the command has no string, so no tooltip
    return combo;
}

int scaleComboIndexFor(float scale)
{
    // Needed because every comparison with NaN is false, which would run the loop through to 8.
    if (std::isnan(scale))
        return -1;
    static const float kBounds[] = {0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
    int index = 0;
    // Example: 0.035 is not below 0.02 or 0.03 but is below 0.04, giving 2.
    for (const float bound : kBounds) {
        if (scale < bound)
            return index;
        ++index;
    }
    return index; // 8
}

void registerToolbar(QToolBar *toolbar)
{
    auto &list = toolbars();
    std::erase_if(list, [](const QPointer<QToolBar> &bar) { return bar.isNull(); });
    list.emplace_back(toolbar);
}

QList<QComboBox *> allScaleCombos()
{
    QList<QComboBox *> combos;
    auto &list = toolbars();
    std::erase_if(list, [](const QPointer<QToolBar> &bar) { return bar.isNull(); });
    for (const QPointer<QToolBar> &bar : list) {
        for (QAction *action : bar->actions()) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (!widgetAction)
                continue;
            auto *combo = qobject_cast<QComboBox *>(bar->widgetForAction(widgetAction));
            // Only combos carrying the word-size command count; other widgets on the bars are
            // skipped.
            if (combo && combo->property("commandId").toInt() == ID_WORD_SIZE)
                combos << combo;
        }
    }
    return combos;
}

} // namespace zenvok::app
