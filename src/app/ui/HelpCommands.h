#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class Shell;
struct ProgramState;
class QCheckBox;

// "Visa hjälptexter" (the main window's pop-up hints on and off), "Hjälp", F1 and "wwwInfo" (the
// manual and its page about the program in the desktop's browser), the about window, and the
// hidden button of the settings window that opens the advice-text editor.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(Shell &shell, ProgramState &state);

    // The hints of exactly these main-window controls follow the check box.
    static const QStringList &hintedControls();
    void ToggleHints(bool shown);
    bool hintsShown() const { return shown; }

    // Pages of the delivered manual in the current language, opened where they lie by the
    // desktop's URL handler; a failure is silent. helpAddress gives the page about the window
    // named (the contents for any other name).
    QUrl helpAddress(const QString &windowName = {}) const;
    QUrl infoAddress() const;
    // "Hjälp": the manual's contents.
    void OpenHelp();
    // F1: the page about the window in front.
    void OpenHelpForActiveWindow();
    void OpenWebInfo();
    void ShowAbout();
    // After the password of the fixed-value lock: the advice-text editor.
    void OpenAdviceTexts();

    // Hands an address to the desktop (tests replace it and see the address).
    std::function<bool(const QUrl &)> openUrl;

    QCheckBox *CheckBoxHints = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Shell &shell;
    ProgramState &state;
    bool shown = false;
};

// Puts the commands above into the main window.
void InstallHelpCommands(Shell &shell, ProgramState &state);
