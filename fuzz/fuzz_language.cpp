// Reads sprak.skv's bytes as the language choice does, and takes the main window's texts from it.

#include "FuzzSupport.h"
#include "app/Language.h"
#include "base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines;
    if (!TextFile::splitBytes(fuzz::bytesOf(data, size), {}, QStringLiteral("sprak.skv"), lines).ok)
        return 0;
    const auto rows = ParseLanguageFile(lines, QStringLiteral("sprak.skv"));
    if (!rows) {
        fuzz::require(rows.message.contains(QStringLiteral("sprak.skv")), "a refusal names the file");
        return 0;
    }
    for (Language l : {Language::Swedish, Language::English, Language::Danish, Language::Norwegian}) {
        const QHash<QString, QString> texts = MainWindowTexts(*rows, l);
        for (auto it = texts.begin(); it != texts.end(); ++it)
            fuzz::require(it.key().startsWith(QStringLiteral("TForm1.")) && !it.value().isEmpty(),
                          "only the main window's controls get texts");
    }
    return 0;
}
