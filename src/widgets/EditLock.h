#pragma once

#include <QString>

class TextTable;
class QWidget;

// The password dialog that guards editing of registers and tables: title "Ange TOVALKE
// lösenord", prompt "LÖSENORD", the input upper-cased (ASCII letters only).
namespace EditLock {

enum class Variant {
    ProgramPassword, // compared with the program's password (losenord.txt); "OPEN" unlocks without asking
    FixedPassword,   // compared with the fixed TOVALKE, whatever losenord.txt says
};

// The input as compared: every letter upper-cased (å and ö too), as the password file's line is,
// so that a password written in lower case or with Nordic letters can be typed.
QString UpperCase(const QString &text);

// Asks for the password; true when the lock opens. A wrong password shows `wrongMessage`
// ("Fel lösenord!" when empty); Cancel returns false without a message.
bool Unlock(QWidget *parent, const TextTable &texts, const QString &programPassword, Variant variant,
            const QString &wrongMessage = {});

} // namespace EditLock
