// Every window and control of the text table in each of the four languages: every window the
// table names is opened, every control it names exists (or is a text the window's code reads),
// no control is left without its text, and no text is longer than its control shows.
#include "app/Language.h"
#include "app/Manual.h"
#include "app/ProgramState.h"
#include "app/ui/HelpCommands.h"
#include "app/ui/LanguageCommands.h"
#include "app/ui/TForm1.h"
#include "app/ui/TFormLadda.h"
#include "calc/ui/MealGridEditor.h"
#include "food/SearchListModel.h"
#include "support/EveryWindow.h"
#include "support/Screenshot.h"
#include "support/StartedMainWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTestScope.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDirIterator>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

// Text files whose en/da/no columns are still to be written; their texts stay Swedish in the
// other languages until then. Empty when every window is translated.
const QStringList kUntranslatedFiles = {};

const QList<Language> kLanguages = {Language::Swedish, Language::Danish, Language::Norwegian,
                                    Language::English};

// The ids the program's code reads by name, and the stems of those it makes with a number
// ("TFormInst.MealRow%1").
struct IdsReadByCode {
    QSet<QString> ids;
    QStringList stems;
    QSet<QString> ownSuffixes; // ".LockedTyping": read by each window that shares it, after its own name
    bool reads(const QString &id) const
    {
        if (ids.contains(id) || ownSuffixes.contains(id.section(u'.', 1)))
            return true;
        for (const QString &stem : stems)
            if (id.startsWith(stem))
                return true;
        return false;
    }
};

IdsReadByCode idsReadByCode()
{
    IdsReadByCode read;
    const QRegularExpression direct(
        QStringLiteral(R"re("((?:program|T[Ff]orm[A-Za-z0-9]*|EditLock)\.[A-Za-z0-9_.]+)(%1)?")re"));
    // A window that shares its code with others reads its texts after its own name: ".Heading" or
    // text(QStringLiteral("LockedTyping")).
    const QRegularExpression suffix(
        QString::fromLatin1("(?:u?\"\\.|\\btext\\(QStringLiteral\\(\")([A-Z][A-Za-z0-9_]+)\""));
    QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll());
        for (const auto &m : suffix.globalMatch(source))
            read.ownSuffixes.insert(m.captured(1));
        for (const auto &m : direct.globalMatch(source)) {
            if (m.captured(2).isEmpty())
                read.ids.insert(m.captured(1));
            else
                read.stems.append(m.captured(1));
        }
    }
    return read;
}

// The caption a control shows, and whether its text is cut by the size it has. The sizes Qt
// asks for (sizeHint, heightForWidth) come from the control's font metrics and its style.
std::optional<QString> cutText(QWidget *control)
{
    if (auto *b = qobject_cast<QAbstractButton *>(control)) {
        if (b->text().isEmpty())
            return std::nullopt;
        if (b->width() < b->sizeHint().width())
            return QStringLiteral("\"%1\" needs %2 px, has %3")
                .arg(b->text())
                .arg(b->sizeHint().width())
                .arg(b->width());
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return std::nullopt;
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height())
                return QStringLiteral("\"%1\" needs %2 px in height, has %3")
                    .arg(l->text())
                    .arg(needed)
                    .arg(l->height());
        } else {
            const QFontMetrics fm(l->font());
            int widest = 0;
            // Blanks at the end of a line show nothing and may stand outside.
            static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
            for (QString line : l->text().split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line.remove(trailingBlanks)));
            const int room =
                l->contentsRect().width() - 2 * l->margin() - 2 * l->indent() * (l->indent() > 0);
            if (widest > room)
                return QStringLiteral("\"%1\" needs %2 px, has %3").arg(l->text()).arg(widest).arg(room);
        }
    } else if (auto *g = qobject_cast<QGroupBox *>(control)) {
        const QFontMetrics fm(g->font());
        const int needed = fm.horizontalAdvance(g->title()) + 2 * fm.averageCharWidth();
        if (!g->title().isEmpty() && needed > g->width())
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(g->title()).arg(needed).arg(g->width());
    }
    return std::nullopt;
}

// The width a heading needs as its header measures it (font, margins, sort mark).
struct HeaderMeasure : QHeaderView {
    using QHeaderView::sectionSizeFromContents;
};
int headingWidth(const QHeaderView *header, int section)
{
    return (header->*(&HeaderMeasure::sectionSizeFromContents))(section).width();
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The headings of a grid or list that its sections cut, and the cells holding one of the
// program's own texts (`ownTexts`: a row label, a meal name) that their column cuts. A food's name
// may be longer than its column (the grid shows its beginning); the program's words may not.
QStringList cutGridTexts(QAbstractItemView *view, const QSet<QString> &ownTexts)
{
    QStringList cut;
    auto *table = qobject_cast<QTableView *>(view);
    if (!table || !view->model())
        return cut;
    const QHeaderView *header = table->horizontalHeader();
    const QAbstractItemModel *model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c) || header->sectionSize(c) == 0)
            continue;
        if (header->isVisible()) {
            const QString heading = model->headerData(c, Qt::Horizontal).toString();
            if (!heading.isEmpty() && headingWidth(header, c) > header->sectionSize(c))
                cut << QStringLiteral("heading \"%1\" needs %2 px, has %3")
                           .arg(heading)
                           .arg(headingWidth(header, c))
                           .arg(header->sectionSize(c));
        }
        auto *grid = qobject_cast<QTableWidget *>(view);
        if (!grid)
            continue;
        // A cell's text stands between the margins the style gives a focus frame.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem *item = grid->item(r, c);
            if (!item || table->isRowHidden(r) || !ownTexts.contains(item->text()))
                continue;
            const int needed = widestLine(QFontMetrics(item->font()), item->text()) + margins;
            if (needed > table->columnWidth(c))
                cut << QStringLiteral("cell \"%1\" needs %2 px, has %3")
                           .arg(item->text())
                           .arg(needed)
                           .arg(table->columnWidth(c));
        }
    }
    return cut;
}

// The labels of a chart (its title, axis labels, pie slices' labels) that the chart shortened to
// what it had room for, or that stand outside the chart.
QStringList cutChartLabels(QChartView *view)
{
    QStringList cut;
    QChart *chart = view->chart();
    if (!chart || !chart->scene())
        return cut;
    // A pixel or two over the edge is the text's own margin, not a cut.
    const QRectF area = chart->sceneBoundingRect().adjusted(-2, -2, 2, 2);
    for (QGraphicsItem *item : chart->scene()->items()) {
        auto *label = dynamic_cast<QGraphicsTextItem *>(item);
        if (!label || !label->isVisible())
            continue;
        const QString text = label->toPlainText();
        if (text.isEmpty())
            continue;
        if (text.endsWith(u'…') || text.endsWith(QStringLiteral("...")))
            cut << QStringLiteral("label \"%1\" is shortened").arg(text);
        else if (!area.contains(label->sceneBoundingRect()))
            cut << QStringLiteral("label \"%1\" stands outside its chart").arg(text);
    }
    return cut;
}

bool looksLikeAMissingId(const QString &text)
{
    static const QRegularExpression missing(QStringLiteral(R"(\[(program|T[Ff]orm\w*|EditLock)\.[\w.]+\])"));
    return missing.match(text).hasMatch();
}

QString shownText(QObject *o)
{
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    if (auto *a = qobject_cast<QAction *>(o))
        return a->text();
    if (auto *m = qobject_cast<QMenu *>(o))
        return m->title();
    if (auto *w = qobject_cast<QWidget *>(o))
        return w->isWindow() ? w->windowTitle() : QString();
    return {};
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void init() { scope.emplace(); }
    void cleanup() { scope.reset(); }

    // Every text of the table has its four languages, except the main window's captions, whose
    // other languages come from sprak.skv.
    void everyTextHasItsFourLanguages()
    {
        QSet<QString> fromLanguageFile;
        for (int id : MainWindowTextIds())
            fromLanguageFile.insert(QStringLiteral("TForm1.") + MainWindowControlOf(id));
        const QDir dir(QStringLiteral(":/texts"));
        QStringList missing;
        for (const QString &file : dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name)) {
            if (kUntranslatedFiles.contains(file))
                continue;
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto rows = TextTable::parseRows(f.readAll(), file);
            QVERIFY2(rows.ok(), qPrintable(rows.message));
            for (const QStringList &row : *rows) {
                if (fromLanguageFile.contains(row[0]))
                    continue;
                for (int c = 2; c <= 4; ++c)
                    if (row.value(c).isEmpty())
                        missing << QStringLiteral("%1: %2 has no %3")
                                       .arg(file, row[0], QStringList{"en", "da", "no"}[c - 2]);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // An input box shows its whole message in every language: a title bar cuts what does not fit
    // beside its buttons, so a message there must fit the box's width, and its labels must fit too.
    void everyInputBoxShowsItsWholeMessage_data()
    {
        QTest::addColumn<QString>("titleId");
        QTest::addColumn<QString>("promptId");
        const std::pair<const char *, const char *> boxes[] = {
            {"TForm1.SearchNameTitle", "program.SearchWordEnter"},
            {"program.MealAsFoodWeightCaption", "program.MealAsFoodWeightPrompt"},
            {"program.DivideMealCaption", "program.DivideMealPrompt"},
            {"TFormEgenNorm.NameTitle", "TFormEgenNorm.NamePrompt"},
            {"TFormRecept.PrintPortionsCaption", "TFormRecept.PrintPortionsPrompt"},
            {"TFormTab.AlfaTitle", "TFormTab.AlfaPrompt"},
            {"TFormToppen.AskRows", "TFormToppen.AskRowsPrompt"},
            {"EditLock.caption", "EditLock.Prompt"}};
        for (const auto &[title, prompt] : boxes)
            QTest::newRow(title) << QString::fromLatin1(title) << QString::fromLatin1(prompt);
    }
    void everyInputBoxShowsItsWholeMessage()
    {
        QFETCH(QString, titleId);
        QFETCH(QString, promptId);
        TextTable texts;
        Dialogs::useTexts(&texts);
        Dialogs::setScripted(false);
        QStringList faults;
        for (Language language : kLanguages) {
            texts.apply(language);
            const QString title = texts.text(titleId);
            bool looked = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                looked = true;
                const QString lang = LanguageName(language);
                // Three title-bar buttons and the window system's margins stand beside the title.
                const int titleRoom = box->width() - 120;
                const int titleNeeds = QFontMetrics(QApplication::font()).horizontalAdvance(box->windowTitle());
                if (titleNeeds > titleRoom)
                    faults << QStringLiteral("%1 (%2): title \"%3\" needs %4 px, has %5")
                                  .arg(titleId, lang, box->windowTitle())
                                  .arg(titleNeeds)
                                  .arg(titleRoom);
                for (QLabel *label : box->findChildren<QLabel *>())
                    if (label->isVisible())
                        if (const auto cut = cutText(label))
                            faults << QStringLiteral("%1 (%2): %3").arg(titleId, lang, *cut);
                box->reject();
            });
            QString answer;
            QString prompt = texts.text(promptId);
            if (prompt.contains(QStringLiteral("%1")))
                prompt = prompt.arg(4);
            Dialogs::inputText(nullptr, title, prompt, answer);
            if (!looked)
                faults << QStringLiteral("%1: no input box was shown").arg(titleId);
        }
        Dialogs::setScripted(true);
        Dialogs::useTexts(nullptr);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void everyWindowAndControlInEveryLanguage()
    {
        TemporaryProgramFolder folder;
        ProgramState state;
        TForm1 w(state);
        QVERIFY(startMainWindow(w, state, folder.path(), MainWindowShown::Exposed));
        // A food in the meal and chosen in the list, so that the energy pies, the per-100 g window
        // and the grids show labels and cells.
        emit w.shell->searchRequested(QStringLiteral("pannkaka"));
        const int food = int(std::find_if(w.ListBoxLivsModel->twins().begin(), w.ListBoxLivsModel->twins().end(),
                                          [](const QString &twin) { return twin.contains(u'{'); }) -
                             w.ListBoxLivsModel->twins().begin());
        QVERIFY(food < w.ListBoxLivsModel->count());
        w.ListBoxLivs->setCurrentIndex(w.ListBoxLivsModel->index(food));
        state.search.SelectedListCode = CodeFromTwinLine(w.ListBoxLivsModel->twinAt(food));
        w.MealGrid->AddFood();
        QVERIFY(!state.computation->currentMeal()[1].isEmpty());
        auto *help = w.findChild<HelpCommands *>(QStringLiteral("HelpCommands"));
        help->openUrl = [](const QUrl &) { return true; };
        // The main window as a user first sees it, in every language: the manual's pictures. The
        // commands below leave lists and windows over it.
        if (qEnvironmentVariableIsSet("VELMORA_SCREENSHOTS")) {
            for (Language language : kLanguages) {
                QVERIFY(ApplyLanguage(*w.shell, state, language));
                QApplication::processEvents();
                saveScreenshot(w, ManualLanguageFolder(language) + QStringLiteral("/TForm1"));
            }
            QVERIFY(ApplyLanguage(*w.shell, state, Language::Swedish));
        }

        QHash<QString, QWidget *> windows = OpenEveryWindow(w, state);
        // The energy pies instead of the bars, so that their labels are looked at too.
        w.SpeedButton6Click();
        TFormLadda loading(state.texts);
        windows.insert(QStringLiteral("TFormLadda"), &loading);
        for (QWidget *window : windows)
            window->show();
        QApplication::processEvents();

        const IdsReadByCode read = idsReadByCode();
        QStringList faults;
        QSet<QString> windowNames;
        for (const QString &id : state.texts.ids()) {
            const QString window = id.section(u'.', 0, 0);
            // Windows are named with a capital (TForm…); the program-wide texts, the command-line tool's
            // and the core's messages (program., cli., base., normbuilders.) belong to no window.
            if (window.at(0).isUpper() && window != u"EditLock")
                windowNames.insert(window);
        }
        for (const QString &name : windowNames)
            if (!windows.contains(name))
                faults << QStringLiteral("window %1 of the text table was not opened").arg(name);

        for (Language language : kLanguages) {
            QVERIFY(ApplyLanguage(*w.shell, state, language));
            QApplication::processEvents();
            // A window system keeps a window at least as large as its layout needs; the offscreen
            // platform of the tests does not, so the test does.
            for (QWidget *window : windows)
                window->resize(window->size().expandedTo(window->minimumSizeHint()));
            // The main window as it opens on a 1366×768 laptop (the offscreen screen is smaller).
            w.resize(QSize(1280, 700).expandedTo(w.minimumSizeHint()));
            QApplication::processEvents();
            const QString lang = LanguageName(language);
            for (const QString &id : state.texts.ids()) {
                const QString windowName = id.section(u'.', 0, 0);
                QWidget *window = windows.value(windowName);
                if (!window)
                    continue;
                QString name = id.section(u'.', 1);
                if (name == u"caption")
                    continue;
                if (name.endsWith(u".hint"))
                    name.chop(5);
                QObject *control = window->findChild<QObject *>(name);
                if (!control) {
                    if (!read.reads(id) && language == Language::Swedish)
                        faults << QStringLiteral("%1 names no control and no code reads it").arg(id);
                    continue;
                }
                auto *widget = qobject_cast<QWidget *>(control);
                if (widget && widget->isVisibleTo(window) && widget->window() == window)
                    if (const auto cut = cutText(widget))
                        faults << QStringLiteral("%1 (%2): %3").arg(id, lang, *cut);
            }
            QSet<QString> ownTexts;
            for (const QString &id : state.texts.ids())
                ownTexts.insert(state.texts.text(id));
            for (QWidget *window : windows) {
                for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
                    if (view->isVisibleTo(window) && view->window() == window)
                        for (const QString &cut : cutGridTexts(view, ownTexts))
                            faults << QStringLiteral("%1.%2 (%3): %4")
                                          .arg(window->objectName(), view->objectName(), lang, cut);
                for (QChartView *chart : window->findChildren<QChartView *>())
                    if (chart->isVisibleTo(window) && chart->window() == window)
                        for (const QString &cut : cutChartLabels(chart))
                            faults << QStringLiteral("%1.%2 (%3): %4")
                                          .arg(window->objectName(), chart->objectName(), lang, cut);
            }
            for (QWidget *window : windows) {
                QList<QObject *> all = window->findChildren<QObject *>();
                all << window;
                for (QObject *o : all)
                    if (looksLikeAMissingId(shownText(o)))
                        faults << QStringLiteral("%1 (%2) shows %3")
                                      .arg(window->objectName(), lang, shownText(o));
            }
            // The menu bar shows every heading without folding some away.
            if (auto *more = w.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button")))
                if (more->isVisible())
                    faults << QStringLiteral("the menu bar folds headings away in %1").arg(lang);
            // Every window in every language: the manual's pictures (scripts/screenshots).
            for (QWidget *window : windows)
                if (window != &w)
                    saveScreenshot(*window, ManualLanguageFolder(language) + u'/' + window->objectName());
        }
        // One line each: a long list would be cut in the failure message.
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }

private:
    std::optional<WindowTestScope> scope;
};

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
