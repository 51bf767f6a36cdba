/*
 * Puts every message, question, text input, list choice and file dialog of the program behind one
 * set of functions, with a scripted mode for tests. When scripted is set, answers, inputs and file
 * names come from queues instead of windows. Message texts and the last offered save folder are
 * recorded in both modes. Every dialog except the folder chooser first runs the one-time hook set
 * through setBeforeFirstDialog. Button texts come from the TextTable given to useTexts, else Qt's
 * own.
 */
#include "widgets/Dialogs.h"

#include "widgets/SaveDialog.h"

#include "base/TextTable.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <utility>

namespace {

struct Script {
    bool scripted = false;
    QQueue<Dialogs::Answer> answers;
    QQueue<QString> inputs;
    QQueue<QString> fileNames;
    QStringList shown;
    QString offeredPlace;
    // Not test state: the table the shown dialogs read their button texts from.
    QPointer<const TextTable> texts;
};

// The seam's own state; only tests change it.
Script &script()
{
    // A function-local static: made on first use and shared by every call.
    static Script s;
    return s;
}

QString titleOr(const QString &title)
{
    // An empty title names the program.
    return title.isEmpty() ? QStringLiteral("Velmora") : title;
}

// An input box says its message in its label, where the box grows to show it whole; a title bar
// is narrow and the window system cuts what does not fit, so it names the program.
void labelInputBox(QInputDialog &box, const QString &title, const QString &prompt)
{
    box.setWindowTitle(titleOr(QString()));
    // Title and prompt are joined by a line break only when both are present; either one alone is
    // shown as is.
    box.setLabelText(title.isEmpty() || prompt.isEmpty() ? title + prompt : title + u'\n' + prompt);
}

// The text of a standard button in the applied language; Qt's own where there is no table.
QString buttonText(QStringView id)
{
    const TextTable *texts = script().texts;
    // QPointer becomes null when the table is destroyed, so the buttons then fall back to Qt's
    // texts; an empty result means that fallback.
    return texts && texts->contains(id) ? texts->text(id) : QString();
}

void nameButton(QMessageBox &box, QMessageBox::StandardButton which, QStringView id)
{
    const QString text = buttonText(id);
    // button() is null for a button the box does not have, so all four names can be tried on any
    // box.
    if (QAbstractButton *button = box.button(which); button && !text.isEmpty())
        button->setText(text);
}

// A message box with the given buttons, named in the user's language; returns the one pressed.
QMessageBox::StandardButton showMessage(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Information, titleOr(title), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    nameButton(box, QMessageBox::Ok, u"program.DialogOk");
    nameButton(box, QMessageBox::Yes, u"program.DialogYes");
    nameButton(box, QMessageBox::No, u"program.DialogNo");
    nameButton(box, QMessageBox::Cancel, u"program.DialogCancel");
    // Closed with Escape or the title bar's button: Cancel where there is one, else No.
    box.exec();
    auto *clicked = box.clickedButton();
    const auto pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    if (pressed != QMessageBox::NoButton)
        return pressed;
    // A box with only OK counts a close as OK.
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
           : buttons.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                 : QMessageBox::Ok;
}

// An input box with OK and Cancel in the user's language.
void nameButtons(QInputDialog &box)
{
    if (const QString ok = buttonText(u"program.DialogOk"); !ok.isEmpty())
        box.setOkButtonText(ok);
    if (const QString cancel = buttonText(u"program.DialogCancel"); !cancel.isEmpty())
        box.setCancelButtonText(cancel);
}

Dialogs::Answer nextAnswer(Dialogs::Answer fallback)
{
    // An empty queue gives the fallback, so a test that queues nothing gets Cancel from
    // askYesNoCancel and No from askYesNo.
    return script().answers.isEmpty() ? fallback : script().answers.dequeue();
}

} // namespace

namespace Dialogs {

namespace {

std::function<void()> &beforeFirstDialog()
{
    static std::function<void()> hook;
    return hook;
}

// Every dialog, shown or scripted, starts here.
void aboutToShow()
{
    // std::exchange empties the hook before it runs, so it runs once even when the hook itself
    // shows a dialog.
    if (auto hook = std::exchange(beforeFirstDialog(), nullptr))
        hook();
}

// A dialog with a text to keep for the tests.
void aboutToShow(const QString &text)
{
    aboutToShow();
    script().shown.append(text);
}

} // namespace

void useTexts(const TextTable *texts)
{
    script().texts = texts;
}

void setBeforeFirstDialog(std::function<void()> hook)
{
    beforeFirstDialog() = std::move(hook);
}

void information(QWidget *parent, const QString &message, const QString &title)
{
    aboutToShow(message);
    if (script().scripted) {
        // A queued Ok is taken only when it is at the head, so answers queued for a later question
        // stay in order.
        if (!script().answers.isEmpty() && script().answers.head() == Answer::Ok)
            script().answers.dequeue();
        return;
    }
    showMessage(parent, title, message, QMessageBox::Ok, QMessageBox::Ok);
}

Answer askYesNoCancel(QWidget *parent, const QString &message, const QString &title)
{
    aboutToShow(message);
    if (script().scripted)
        return nextAnswer(Answer::Cancel);
    const auto b = showMessage(parent, title, message, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                               QMessageBox::Yes);
    // Any other button counts as Cancel.
    return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

Answer askYesNo(QWidget *parent, const QString &message, const QString &title)
{
    aboutToShow(message);
    if (script().scripted)
        return nextAnswer(Answer::No);
    const auto b = showMessage(parent, title, message, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool inputText(QWidget *parent, const QString &title, const QString &prompt, QString &text, bool password)
{
    aboutToShow(prompt);
    if (script().scripted) {
        if (script().inputs.isEmpty())
            return false;
        const QString next = script().inputs.dequeue();
        // A queued null string scripts a cancel; an empty but non-null string is accepted as empty
        // text.
        if (next.isNull())
            return false;
        text = next;
        return true;
    }
    QInputDialog box(parent);
    labelInputBox(box, title, prompt);
    box.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(text);
    nameButtons(box);
    if (box.exec() != QDialog::Accepted)
        return false;
    text = box.textValue();
    return true;
}

int chooseItem(QWidget *parent, const QString &title, const QString &prompt, const QStringList &items)
{
    aboutToShow(prompt);
    if (script().scripted) {
        if (script().inputs.isEmpty())
            return -1;
        // A queued text not in the items gives -1, as a cancel does.
        return int(items.indexOf(script().inputs.dequeue()));
    }
    QInputDialog box(parent);
    labelInputBox(box, title, prompt);
    box.setComboBoxItems(items);
    box.setComboBoxEditable(false);
    nameButtons(box);
    if (box.exec() != QDialog::Accepted)
        return -1;
    // indexOf gives the first match, so duplicate items always map to the first.
    return int(items.indexOf(box.textValue()));
}

QString openFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter)
{
    aboutToShow();
    if (script().scripted)
        return script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter)
{
    aboutToShow();
    // The folder is recorded before the scripted check, so tests see it in both modes.
    script().offeredPlace = dir;
    if (script().scripted)
        return script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
    return QFileDialog::getSaveFileName(parent, title, dir, filter);
}

QString folderName(QWidget *parent, const QString &title, const QString &dir)
{
    if (script().scripted)
        return script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
    return QFileDialog::getExistingDirectory(parent, title, dir);
}

QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter,
                     const std::function<QString(const QString &)> &writtenName, const QString &replaceQuestion)
{
    aboutToShow();
    script().offeredPlace = dir;
    QString start = dir;
    // Repeats until the dialog is cancelled, the written name does not exist, or its replacement
    // is confirmed.
    for (;;) {
        QString chosen;
        if (script().scripted)
            chosen = script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
        else // the dialog's own question would be about the name typed, not the one written
            chosen = QFileDialog::getSaveFileName(parent, title, start, filter, nullptr,
                                                  QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            return {};
        // The name checked and returned is the one actually written, for example after an
        // extension is added.
        const QString written = writtenName ? writtenName(chosen) : chosen;
        if (!QFileInfo::exists(written) ||
            askYesNo(parent, replaceQuestion.arg(QDir::toNativeSeparators(written))) == Answer::Yes)
            return written;
        // After a refused replacement the next dialog opens at that name.
        start = written;
    }
}

QString withExtension(const QString &name, const QString &extension)
{
    // withExtension("data", ".skv") gives "data.skv"; "data.txt" already has a suffix and is kept.
    return QFileInfo(name).suffix().isEmpty() ? name + extension : name;
}

void setScripted(bool scripted)
{
    script().scripted = scripted;
}

void queueAnswer(Answer answer)
{
    script().answers.enqueue(answer);
}

void queueInput(const QString &text)
{
    script().inputs.enqueue(text);
}

void queueFileName(const QString &fileName)
{
    script().fileNames.enqueue(fileName);
}

QString lastMessage()
{
    return script().shown.isEmpty() ? QString() : script().shown.last();
}

QStringList shownMessages()
{
    return script().shown;
}

void clearScript()
{
    // The scripted flag and the text table stay as they are; only the queues and the records are
    // emptied.
    script().answers.clear();
    script().inputs.clear();
    script().fileNames.clear();
    script().shown.clear();
    script().offeredPlace.clear();
}

QString lastOfferedSavePlace()
{
    return script().offeredPlace;
}

} // namespace Dialogs
