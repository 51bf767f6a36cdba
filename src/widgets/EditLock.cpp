#include "widgets/EditLock.h"

#include "base/TextTable.h"
#include "widgets/Dialogs.h"

namespace EditLock {

QString UpperCase(const QString &text)
{
    return text.toUpper();
}

bool Unlock(QWidget *parent, const TextTable &texts, const QString &programPassword, Variant variant,
            const QString &wrongMessage)
{
    const QString expected =
        variant == Variant::ProgramPassword ? programPassword : QStringLiteral("TOVALKE");
    if (variant == Variant::ProgramPassword && programPassword == u"OPEN")
        return true;
    QString typed;
    if (!Dialogs::inputText(parent, texts.text(u"EditLock.caption"), texts.text(u"EditLock.Prompt"), typed,
                            true))
        return false;
    if (UpperCase(typed) != expected) {
        Dialogs::information(parent,
                             wrongMessage.isEmpty() ? texts.text(u"EditLock.WrongPassword") : wrongMessage);
        return false;
    }
    return true;
}

} // namespace EditLock
