#include "widgets/Dialogs.h"

#include "widgets/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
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
};

// The seam's own state; only tests change it.
Script &script()
{
    static Script s;
    return s;
}

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("Velmora") : title;
}

Dialogs::Answer nextAnswer(Dialogs::Answer fallback)
{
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

void setBeforeFirstDialog(std::function<void()> hook)
{
    beforeFirstDialog() = std::move(hook);
}

void information(QWidget *parent, const QString &text, const QString &title)
{
    aboutToShow(text);
    if (script().scripted) {
        if (!script().answers.isEmpty() && script().answers.head() == Answer::Ok)
            script().answers.dequeue();
        return;
    }
    QMessageBox::information(parent, titleOr(title), text);
}

Answer askYesNoCancel(QWidget *parent, const QString &text, const QString &title)
{
    aboutToShow(text);
    if (script().scripted)
        return nextAnswer(Answer::Cancel);
    const auto b =
        QMessageBox::information(parent, titleOr(title), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

Answer askYesNo(QWidget *parent, const QString &text, const QString &title)
{
    aboutToShow(text);
    if (script().scripted)
        return nextAnswer(Answer::No);
    const auto b = QMessageBox::information(parent, titleOr(title), text, QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::Yes);
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool inputText(QWidget *parent, const QString &title, const QString &prompt, QString &text, bool password)
{
    aboutToShow(prompt);
    if (script().scripted) {
        if (script().inputs.isEmpty())
            return false;
        const QString next = script().inputs.dequeue();
        if (next.isNull())
            return false;
        text = next;
        return true;
    }
    bool ok = false;
    const QString result = QInputDialog::getText(
        parent, titleOr(title), prompt, password ? QLineEdit::Password : QLineEdit::Normal, text, &ok);
    if (ok)
        text = result;
    return ok;
}

int chooseItem(QWidget *parent, const QString &title, const QString &prompt, const QStringList &items)
{
    aboutToShow(prompt);
    if (script().scripted) {
        if (script().inputs.isEmpty())
            return -1;
        return int(items.indexOf(script().inputs.dequeue()));
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, titleOr(title), prompt, items, 0, false, &ok);
    return ok ? int(items.indexOf(chosen)) : -1;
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
    for (;;) {
        QString chosen;
        if (script().scripted)
            chosen = script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
        else // the dialog's own question would be about the name typed, not the one written
            chosen = QFileDialog::getSaveFileName(parent, title, start, filter, nullptr,
                                                  QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            return {};
        const QString written = writtenName ? writtenName(chosen) : chosen;
        if (!QFileInfo::exists(written) ||
            askYesNo(parent, replaceQuestion.arg(QDir::toNativeSeparators(written))) == Answer::Yes)
            return written;
        start = written;
    }
}

QString withExtension(const QString &name, const QString &extension)
{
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
