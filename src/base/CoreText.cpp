#include "base/CoreText.h"

#include "base/TextTable.h"

QString CoreText(QStringView id, const TextTable *texts)
{
    if (texts)
        return texts->text(id);
    // Read only when a message is written, which is seldom: no table is kept for it.
    const TextTable delivered;
    return delivered.text(id);
}
