#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TextTable;

// Every message box, question, input box and file dialog of the program goes through here,
// so that a test can give the next answers and read what the user was told.
namespace Dialogs {

enum class Answer { Yes, No, Cancel, Ok };

// The buttons of every message, question and input box take their texts from `texts`, in the
// language applied to it ("Ja", "Nej", "Avbryt"). Without a table (or after it is gone) Qt's
// own texts show.
void useTexts(const TextTable *texts);

// An information message with an OK button.
void information(QWidget *parent, const QString &text, const QString &title = {});

// An information question with Yes, No and Cancel.
Answer askYesNoCancel(QWidget *parent, const QString &text, const QString &title = {});

// A question with Yes and No.
Answer askYesNo(QWidget *parent, const QString &text, const QString &title = {});

// An input box; returns false when the user cancelled.
bool inputText(QWidget *parent, const QString &title, const QString &prompt, QString &text,
               bool password = false);

// A choice of one of the items; returns its index, or -1 when the user cancelled. While scripted
// the next queued input is the chosen item's text.
int chooseItem(QWidget *parent, const QString &title, const QString &prompt, const QStringList &items);

// Runs `hook` once, just before the next dialog (shown or scripted): the loading window gives
// way to the first question of the start-up instead of standing over it.
void setBeforeFirstDialog(std::function<void()> hook);

// File dialogs; an empty result means the user cancelled.
QString openFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter);
QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter);
// A folder to write into; scripted from the same queue as the file names.
QString folderName(QWidget *parent, const QString &title, const QString &dir);

// --- The test seam --------------------------------------------------------------------------
// While scripted, no dialog is shown: the queued answers are used in order (an empty queue
// answers Cancel, an empty input and an empty file name), and every text shown is recorded.
void setScripted(bool scripted);
void queueAnswer(Answer answer);
void queueInput(const QString &text); // a null QString stands for Cancel
void queueFileName(const QString &fileName);
QString lastMessage();
QStringList shownMessages();
// The folder or file the last save dialog started in.
QString lastOfferedSavePlace();
void clearScript();

} // namespace Dialogs
