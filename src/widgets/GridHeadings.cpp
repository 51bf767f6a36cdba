#include "widgets/GridHeadings.h"

#include <QHeaderView>
#include <QTableView>

void WidenColumnsToHeadings(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    // A stretched or fitted section is sized by the header itself.
    for (int c = 0; c < header->count(); ++c) {
        if (header->sectionResizeMode(c) != QHeaderView::Interactive &&
            header->sectionResizeMode(c) != QHeaderView::Fixed)
            continue;
        if (header->isSectionHidden(c) || (header->stretchLastSection() && c == header->count() - 1))
            continue;
        const int needed = header->sectionSizeHint(c);
        if (needed > header->sectionSize(c))
            header->resizeSection(c, needed);
    }
}
