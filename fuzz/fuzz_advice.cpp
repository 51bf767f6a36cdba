// Reads info.txt's bytes as the advice texts are read, then writes them again.

#include "FuzzSupport.h"
#include "app/AdviceTexts.h"
#include "base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines;
    if (!TextFile::splitBytes(fuzz::bytesOf(data, size), {}, QStringLiteral("info.txt"), lines).ok)
        return 0;
    const AdviceTexts texts = AdviceTextsFromLines(lines);
    // What is written is read back as the same texts.
    const QStringList written = AdviceTextLines(texts);
    const AdviceTexts again = AdviceTextsFromLines(written);
    fuzz::require(AdviceTextLines(again) == written, "the written texts read back the same");
    return 0;
}
