#include "base/CoreText.h"

#include "base/TextTable.h"

#include <atomic>

namespace {

std::atomic<int> coreLanguage{int(Language::Swedish)};

// Built on first use and never changed afterwards, so threads may read it together.
const TextTable &delivered()
{
    static const TextTable table;
    return table;
}

} // namespace

void SetCoreLanguage(Language language)
{
    coreLanguage.store(int(language));
}

Language CoreLanguage()
{
    return Language(coreLanguage.load());
}

QString CoreText(QStringView id, const TextTable *texts)
{
    if (texts)
        return texts->text(id);
    return delivered().textAfterApplying(id, CoreLanguage());
}
