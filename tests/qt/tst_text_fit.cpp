// Every window of the program and every fold of the accordion (in channel mode and for each
// bracket variant), every message the input checks can list and a message box, in each of the four
// languages on the Qt backend: every text a control shows fits the room it gives it, no two visible
// texts run into each other, and the controls measure with the faces the program uses. The
// interface scan reads every text shown in a language: each word must come from that language's
// rows of the text tables, from the project, or be a number, unit, symbol or designation. Each
// check is shown to find what it looks for by texts planted into the running program. With
// QORVANE_SCREENSHOT_DIR set, the fit run saves a picture of each place.
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "app/Form_Hint.h"
#include "app/Form_Options.h"
#include "app/Form_Uber.h"
#include "engine/InputChecks.h"
#include "interface_language.h"
#include "model/Document.h"
#include "model/HintPictures.h"
#include "model/WindowNames.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "qt/HintCaption.h"
#include "qt/PicturePack.h"
#include "qt/SceneResourcePack.h"
#include "started_app.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "text_fit.h"
#include "texts/TextStore.h"

namespace {

const QStringList kTags = {"de", "en", "zh", "fr"};

struct Started : StartedApp<> {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    explicit Started(int language, int hints = 0) : StartedApp(language, hints) { app->setScenePack(pack); }
};

// A window on screen as the tour left it: its top widget and where the tour stood.
using Visit = std::function<void(QWidget* top, const QString& where)>;

// Opens a fold of the accordion as the user does (a click on its header) unless it is open.
void unfold(Started& s, int panel) {
    ui::CategoryPanel& fold = s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel));
    if (fold.collapsed()) fold.click();
    QCoreApplication::processEvents();
}

// Opens the results fold, which calculates: the results window is visited while it stands, then
// confirmed, and the summary in the fold is visited after it.
void calculate(Started& s, const Visit& visit, const QString& where) {
    auto& results = s.app->window<TFormErgebnis>();
    bool shown = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* tree = qobject_cast<QTreeWidget*>(s.renderer->existingWidget(results.get<ui::TreeView>("VST")));
        if (!results.visible() || !tree || tree->topLevelItemCount() == 0) return;
        poll.stop();
        QWidget* window = s.widget(results);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
        QCoreApplication::processEvents();
        visit(window, where + QStringLiteral(" results window"));
        shown = true;
        results.get<ui::Button>("BitBtn_Weiter").click();
    });
    poll.start();
    unfold(s, 8);
    poll.stop();
    QVERIFY2(shown, qPrintable(where + QStringLiteral(": the results window did not come up")));
    visit(s.widget(s.main()), where + QStringLiteral(" results fold"));
}

// Message boxes the program shows while it stands: each is visited as it comes up (the test
// answers it at once).
class MessageBoxWatch : public QObject {
public:
    explicit MessageBoxWatch(Visit visit) : visit_(std::move(visit)) { qApp->installEventFilter(this); }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }
    int seen = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(o)) {
                ++seen;
                visit_(box, QStringLiteral("message box \"%1\"").arg(box->text().left(40)));
            }
        return false;
    }

private:
    Visit visit_;
};

// Every message the input checks can give, in the main window's list as it shows them.
InputFindings everyInputMessage() {
    InputFindings all;
    for (int i = 0; i <= static_cast<int>(InputMessage::BracketInputError); ++i) {
        const auto message = static_cast<InputMessage>(i);
        const bool perSlot = message == InputMessage::EdgeDistanceTooSmall ||
                             message == InputMessage::EdgeDistanceOutsideApproval ||
                             message == InputMessage::BracketInputError;
        for (int slot = 0; slot < (perSlot ? 4 : 1); ++slot)
            all.push_back({std::nullopt, message, slot, FindingSeverity::Error});
    }
    return all;
}

// A window whose controls are docked into the main window (an input panel) is seen there.
bool docked(ui::Form& form) {
    for (ui::Control* c : form.controls())
        if (c->parentForm() != &form) return true;
    return false;
}

// The windows besides the main window and the results window (options, about box, update window,
// the project's dialogs, the report window), each as it stands, shown by the platform alone: their
// own show handlers would check the update server or build a report. The about box arranges itself
// by language when it is shown, so that is done here.
void eachOtherWindow(Started& s, const Visit& visit) {
    s.app->window<TFormUber>().FormActivate();
    for (ui::Form* form : s.app->windows()) {
        if (form == &s.main() || docked(*form) || dynamic_cast<TFormErgebnis*>(form)) continue;
        QWidget* w = s.widget(*form);
        if (!w) continue;
        const bool wasVisible = w->isVisible();
        w->show();
        QCoreApplication::processEvents();
        visit(w, QString::fromStdString(form->name()));
        if (!wasVisible) w->hide();
    }
}

// The whole program, window by window: each fold of the accordion in channel mode (with the
// states of the edge reinforcement and loads panels that show other controls), the results
// window and fold after a calculation, each bracket variant's folds, then every other window.
void tour(Started& s, const Visit& visit) {
    MessageBoxWatch boxes(visit);
    QWidget* main = s.widget(s.main());
    s.main().show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    for (int panel = 1; panel <= 10; ++panel) {
        if (panel == 8 || !s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)).visible())
            continue;
        unfold(s, panel);
        visit(main, QStringLiteral("fold %1").arg(panel));
    }
    auto& edge = s.app->window<TForm06_Randbewehrung>();
    unfold(s, 6);
    for (int kind = 1; kind < edge.get<ui::ComboBox>("CB_RandBewehrung").itemCount(); ++kind) {
        edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(kind);
        QCoreApplication::processEvents();
        visit(main, QStringLiteral("edge reinforcement kind %1").arg(kind));
    }
    edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(0);
    auto& loads = s.app->window<TForm07_Belastung>();
    unfold(s, 7);
    loads.get<ui::CheckBox>("ChB_Bemes").click(); // characteristic loads
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(loads.get<ui::ComboBox>("CB_Lasttyp").itemCount() - 1);
    QCoreApplication::processEvents();
    visit(main, QStringLiteral("loads, characteristic, arbitrary"));
    loads.get<ui::CheckBox>("ChB_Bemes").click();
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(0);
    calculate(s, visit, QStringLiteral("channel"));
    // every profile evaluated: the results tree lists them all, with the reasons of those that do
    // not fit the member
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    const int profile = channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex();
    unfold(s, 2);
    channel.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(0);
    calculate(s, visit, QStringLiteral("all channels"));
    unfold(s, 2);
    channel.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(profile);

    for (ui::MenuItem* variant :
         {&s.main().get<ui::MenuItem>("KonsoleV1"), &s.main().get<ui::MenuItem>("KonsoleV2"),
          &s.main().get<ui::MenuItem>("KonsoleV3")}) {
        variant->click();
        QCoreApplication::processEvents();
        for (int panel = 1; panel <= 10; ++panel) {
            if (panel == 8 ||
                !s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)).visible())
                continue;
            unfold(s, panel);
            visit(main, QString::fromStdString(variant->name()) + QStringLiteral(" fold %1").arg(panel));
        }
    }
    s.main().get<ui::MenuItem>("KonsoleV0").click();
    QCoreApplication::processEvents();

    eachOtherWindow(s, visit);

    // the message list with every message it can hold, then as the input has it
    s.main().ShowInputFindings(everyInputMessage());
    QCoreApplication::processEvents();
    visit(main, QStringLiteral("every input message"));
    s.main().RunInputChecks();
    QCoreApplication::processEvents();
    // a question with every button the program's message boxes have
    s.host.messageBox(s.app->texts().text(kMainWindow, "msgSaveProjectQuestion", 0), "Qorvane",
                      ui::MessageIcon::Question, ui::mbYes | ui::mbNo | ui::mbCancel);
    QVERIFY2(boxes.seen > 0, "no message box was seen");
}

// Every text a window shows, with the widget that shows it: captions, list items, grid and tree
// cells and headers, tab and group titles, tooltips and the window title.
void eachShownText(const QtControlRenderer& r, QWidget* top,
                   const std::function<void(QWidget*, const QString&)>& take) {
    take(top, top->windowTitle());
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top)) continue;
        take(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) take(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) take(w, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) take(w, box->title());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                take(w, combo->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                take(w, list->item(i)->text());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                take(w, tabs->tabText(i));
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                take(w, tree->headerItem()->text(c));
            std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    take(w, item->text(c));
                for (int i = 0; i < item->childCount(); ++i)
                    walk(item->child(i));
            };
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                walk(tree->topLevelItem(i));
        }
        if (qobject_cast<QTableWidget*>(w))
            if (auto* grid = dynamic_cast<ui::StringGrid*>(r.control(w)))
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int col = 0; col < grid->colCount(); ++col) {
                        if (!grid->colVisible(col)) continue;
                        take(w, QString::fromStdString(grid->cell(col, row)));
                        if (const ui::GridHeaderCell* h = grid->headerCell(col, row)) {
                            take(w, QString::fromStdString(h->first));
                            take(w, QString::fromStdString(h->second));
                        }
                    }
    }
}

QStringList shownTexts(const QtControlRenderer& r, QWidget* top) {
    QStringList texts;
    eachShownText(r, top, [&](QWidget*, const QString& t) {
        if (!t.isEmpty()) texts << t;
    });
    return texts;
}

// The texts that come from the project, by their values: the project file's name, the name an
// unnamed project has, the position's name.
QStringList projectTexts(Started& s) {
    const SessionState& session = s.app->session();
    // an unnamed project's file: the project folder and the default name
    const QString unnamed =
        QString::fromStdString(s.app->settings().projectFolder + session.defaultProjectName + ".qor");
    QStringList texts{QString::fromStdString(session.defaultProjectName),
                      QString::fromStdString(s.app->window<TForm01_Projektverwaltung>().currentName())};
    for (const QString& path : {QString::fromStdString(session.projectFilePath), unnamed})
        texts << QFileInfo(path).completeBaseName() << QFileInfo(path).fileName() << path;
    return texts;
}

// ---- a language switch while the program runs ----

// The program's modes: channel mode (0) and the bracket variants 1 to 3.
const QStringList kModes = {QStringLiteral("channel"), QStringLiteral("KonsoleV1"),
                            QStringLiteral("KonsoleV2"), QStringLiteral("KonsoleV3")};
void chooseMode(Started& s, int mode) {
    ui::MenuItem* items[] = {
        &s.main().get<ui::MenuItem>("KonsoleV0"), &s.main().get<ui::MenuItem>("KonsoleV1"),
        &s.main().get<ui::MenuItem>("KonsoleV2"), &s.main().get<ui::MenuItem>("KonsoleV3")};
    if (items[mode]->enabled()) items[mode]->click();
    QCoreApplication::processEvents();
}

// What the program shows in its mode, place by place and control by control ("KonsoleV1 fold 4 |
// Form09_1_... .X"): the order of the folds, each fold open in turn, and in channel mode the
// results window and fold after a calculation and every other window. The project's own texts (the position's
// and the project's names, which keep the language they were made in) are left out. `visit` sees each place.
using Shown = std::map<QString, QStringList>;

// The general bracket's bolts keep the names they were given, with the prefix of the language they
// were made in ("Schrauben Nr.1" in a French program): names of the project, not texts of the
// language.
bool storedBoltName(const QString& control, const QString& text) {
    if (control != QStringLiteral("Form09_3_Konsolenabmessungen.StrGrid_3_Kon")) return false;
    for (int language = 0; language < 4; ++language) {
        const QString title =
            QString::fromUtf8(interfaceRowText("TForm09_3_Konsolenabmessungen", "boltColumnTitle", language))
                .trimmed();
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        if (text.trimmed().startsWith(title) &&
            number.match(text.trimmed().mid(title.size()).trimmed()).hasMatch())
            return true;
    }
    return false;
}
// The folds the accordion shows, from top to bottom as they stand on screen ("CategoryPanel1",
// ..., "CategoryPanel8").
QStringList foldOrder(Started& s) {
    QWidget* main = s.widget(s.main());
    std::vector<std::pair<int, int>> folds; // top on screen, fold
    for (int panel = 1; panel <= 10; ++panel) {
        ui::CategoryPanel& fold = s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel));
        QWidget* w = s.widget(fold);
        if (fold.visible() && w) folds.emplace_back(w->mapTo(main, QPoint(0, 0)).y(), panel);
    }
    std::sort(folds.begin(), folds.end());
    QStringList order;
    for (const auto& [top, panel] : folds)
        order << QStringLiteral("CategoryPanel%1").arg(panel);
    return order;
}

Shown shownInMode(Started& s, int mode, const Visit& visit = {}) {
    Shown out;
    const QStringList project = projectTexts(s);
    // the input checks as a switch runs them, so that a fresh start lists what they find now
    s.main().RunInputChecks();
    const Visit take = [&](QWidget* top, const QString& where) {
        eachShownText(*s.renderer, top, [&](QWidget* w, const QString& t) {
            if (t.isEmpty() || project.contains(t) || storedBoltName(text_fit::nameOf(*s.renderer, w), t))
                return;
            // the program's folder (in the window title) is each start's own
            out[where + QStringLiteral(" | ") + text_fit::nameOf(*s.renderer, w)]
                << QString(t).replace(s.dir.path(), QStringLiteral("<program folder>"));
        });
        if (visit) visit(top, where);
    };
    QWidget* main = s.widget(s.main());
    out[kModes.at(mode) + QStringLiteral(" fold order | ") + text_fit::nameOf(*s.renderer, main)] =
        foldOrder(s);
    for (int panel = 1; panel <= 10; ++panel) {
        if (panel == 8 || !s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)).visible())
            continue;
        unfold(s, panel);
        take(main, kModes.at(mode) + QStringLiteral(" fold %1").arg(panel));
    }
    if (mode == 0) {
        calculate(s, take, kModes.at(mode));
        eachOtherWindow(s, [&](QWidget* top, const QString& where) {
            take(top, kModes.at(mode) + QStringLiteral(" window ") + where);
        });
    }
    return out;
}

// Every mode in turn, back to channel mode.
Shown everythingShown(Started& s) {
    Shown out;
    for (int mode : {1, 2, 3, 0}) {
        chooseMode(s, mode);
        out.merge(shownInMode(s, mode));
    }
    return out;
}

// Where a program after a switch shows other texts than a fresh start in that language: each place
// and control with what it shows and what the fresh start shows.
QStringList differences(const Shown& switched, const Shown& fresh) {
    QStringList out;
    std::set<QString> places;
    for (const auto& [place, texts] : switched)
        places.insert(place);
    for (const auto& [place, texts] : fresh)
        places.insert(place);
    for (const QString& place : places) {
        const auto a = switched.find(place), b = fresh.find(place);
        const QStringList after = a == switched.end() ? QStringList() : a->second;
        const QStringList expected = b == fresh.end() ? QStringList() : b->second;
        const QString control = place.section(QStringLiteral(" | "), 1);
        // The message list holds what the input checks find in the state the walk left, which
        // depends on the path through the bracket variants; the vocabulary check reads its words.
        if (control == QStringLiteral("Form00_Haupt.LB_Feler_Meldungen")) continue;
        // The about box keeps the layout of its last German or English showing in Chinese and
        // French, so whether its partners' panel shows depends on the way there; a control both
        // show is compared.
        if (control.startsWith(QStringLiteral("FormUber.")) && (after.isEmpty() || expected.isEmpty()))
            continue;
        if (after != expected)
            out << QStringLiteral("%1: after the switch \"%2\", a fresh start \"%3\"")
                       .arg(place, after.join(QStringLiteral("\", \"")),
                            expected.join(QStringLiteral("\", \"")));
    }
    return out;
}

// The places of `all` whose name starts with `prefix`.
Shown placesStarting(const Shown& all, const QString& prefix) {
    Shown out;
    for (const auto& [place, texts] : all)
        if (place.startsWith(prefix)) out[place] = texts;
    return out;
}

// The language menu's items, by language index.
ui::MenuItem& languageItem(Started& s, int language) {
    ui::MenuItem* items[] = {&s.main().get<ui::MenuItem>("Deutsch1"), &s.main().get<ui::MenuItem>("English1"),
                             &s.main().get<ui::MenuItem>("Chinesisch1"),
                             &s.main().get<ui::MenuItem>("Franzosisch1")};
    return *items[language];
}

// ---- the picture hints' captions ----

// The picture hints the program shows while the mouse goes over the main window: the pointer
// enters each control on screen and crosses the header row of each grid, at each fold of channel
// mode (also with the load grid of characteristic arbitrary loads) and of each bracket variant.
// Each hint's id with the control that first showed it.
std::map<int, QString> hintsShown(Started& s) {
    std::map<int, QString> shown;
    const auto& hint = s.app->window<TFormHint>();
    QWidget* main = s.widget(s.main());
    const auto note = [&](const QWidget* w) {
        if (!hint.visible()) return;
        // "PngImage_31_De"
        const int id =
            QString::fromStdString(hint.get<ui::Image>("Image_Hint").picture()).section(u'_', 1, 1).toInt();
        shown.emplace(id, text_fit::nameOf(*s.renderer, w));
    };
    const auto pointerOver = [&] {
        for (QWidget* w : main->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QPointF inside(2, 2);
            QEnterEvent enter(inside, inside, w->mapToGlobal(inside));
            QCoreApplication::sendEvent(w, &enter);
            note(w);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w, &leave);
            auto* grid = qobject_cast<QTableWidget*>(w);
            if (!grid) continue;
            QWidget* port = grid->viewport();
            const auto move = [&](QPointF at) {
                QMouseEvent e(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
                QCoreApplication::sendEvent(port, &e);
            };
            for (int x = 0; x < port->width(); x += 3) {
                move(QPointF(x, grid->rowHeight(0) / 2.0));
                note(w);
            }
            move(QPointF(2, grid->rowHeight(0) + grid->rowHeight(1) / 2.0)); // off the header: hidden
        }
    };
    const auto everyFold = [&] {
        for (int panel = 1; panel <= 10; ++panel) {
            if (panel == 8 ||
                !s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)).visible())
                continue;
            unfold(s, panel);
            pointerOver();
        }
    };
    everyFold();
    auto& loads = s.app->window<TForm07_Belastung>();
    unfold(s, 7);
    loads.get<ui::CheckBox>("ChB_Bemes").click(); // characteristic loads
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(loads.get<ui::ComboBox>("CB_Lasttyp").itemCount() - 1);
    QCoreApplication::processEvents();
    pointerOver();
    loads.get<ui::CheckBox>("ChB_Bemes").click();
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(0);
    for (int mode : {1, 2, 3, 0}) {
        chooseMode(s, mode);
        everyFold();
    }
    return shown;
}

// Each hint shown whose caption, set in the caption band as the picture pack sets it (wrapped, as
// large as fits from 14 px down to 8 px), needs more room than the band has ("hint 31 (at
// Form03_Beton.L_Betongute) caption "..." needs 300 x 48 px in 244 x 36"), or fits only shrunk
// below the size the language's other captions are set at, where it reads smaller than they do
// ("... caption "..." is set at 9 px to fit, below the 14 px of the other captions").
QStringList hintCaptionProblems(Started& s, const std::map<int, QString>& shown) {
    QStringList problems;
    const QRectF area = hintcaption::textArea();
    std::map<int, QString> captions;
    std::map<int, int> captionsOfSize; // pixel size -> captions set at it
    for (const auto& [id, control] : shown) {
        const HintCaptionRow* row = HintCaptionRowOf(id);
        if (!row) continue; // the load grid's symbols carry no words
        captions[id] =
            hintcaption::captionText(s.app->texts().text(row->window, row->key, row->slot), row->withoutUnit);
        ++captionsOfSize[hintcaption::layout(captions[id]).font.pixelSize()];
    }
    // the size most captions are set at
    int usual = 0;
    for (const auto& [px, count] : captionsOfSize)
        if (usual == 0 || count >= captionsOfSize[usual]) usual = px;
    for (const auto& [id, caption] : captions) {
        const QString& control = shown.at(id);
        const hintcaption::Layout set = hintcaption::layout(caption);
        if (caption.isEmpty())
            problems << QStringLiteral("hint %1 (at %2) has no caption").arg(id).arg(control);
        else if (!set.fits)
            problems << QStringLiteral("hint %1 (at %2) caption \"%3\" needs %4 x %5 px in %6 x %7")
                            .arg(id)
                            .arg(control, caption)
                            .arg(std::ceil(set.needed.width()))
                            .arg(std::ceil(set.needed.height()))
                            .arg(area.width())
                            .arg(area.height());
        else if (set.font.pixelSize() < usual)
            problems << QStringLiteral(
                            "hint %1 (at %2) caption \"%3\" is set at %4 px to fit, below the %5 px "
                            "of the other captions")
                            .arg(id)
                            .arg(control, caption)
                            .arg(set.font.pixelSize())
                            .arg(usual);
    }
    return problems;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // a message box that comes up on the way is answered at once
        qputenv("QORVANE_AUTOCLOSE_MESSAGES", "1");
        QVERIFY(picturepack::load(packPath()));
    }
    void cleanupTestCase() { picturepack::unload(); }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 4; ++language)
            QTest::newRow(qPrintable(kTags.at(language))) << language;
    }
    void everyTextFitsItsControl() {
        QFETCH(int, language);
        Started s(language);
        // the program's visual style names its faces; the first installed one is what it shows
        const QString family = text_fit::programFamily(qApp->styleSheet());
        QVERIFY2(!family.isEmpty(), "the visual style names no installed face");
        std::map<QString, QString> problems; // each told once, with the first place it was seen
        int measured = 0;
        tour(s, [&](QWidget* top, const QString& where) {
            const text_fit::Findings f = text_fit::inspect(*s.renderer, top, family);
            measured += f.measured;
            for (const QString& p : f.problems)
                problems.emplace(p, where);
            // with QORVANE_SCREENSHOT_DIR set, a picture of each place (a message box is answered
            // before the picture would be taken)
            if (!qobject_cast<QMessageBox*>(top))
                shoot(top, QStringLiteral("text_fit_%1_%2")
                               .arg(kTags.at(language), QString(where).replace(u' ', u'_')));
        });
        QCOMPARE(s.host.exceptions, 0);
        for (const auto& [problem, where] : problems)
            qInfo().noquote() << problem << " [" << where << "]";
        QVERIFY2(problems.empty(),
                 qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(problems.size())));
        QVERIFY(measured > 500); // every window was seen
    }

    // Every picture hint the program can show, in the interface language: its caption lies within
    // its band. The Chinese interface shows no picture hints.
    void everyHintCaptionFitsItsBand_data() {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 4; ++language)
            QTest::newRow(qPrintable(kTags.at(language))) << language;
    }
    void everyHintCaptionFitsItsBand() {
        QFETCH(int, language);
        Started s(language, 1);
        s.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(s.widget(s.main())));
        const std::map<int, QString> shown = hintsShown(s);
        QStringList ids;
        for (const auto& [id, control] : shown)
            ids << QString::number(id);
        QCOMPARE(ids.join(u' '),
                 language == 2 ? QString() : QStringLiteral("21 31 32 33 41 42 51 61 71 72 73 74 75"));
        // a picture of each worded hint, with QORVANE_SCREENSHOT_DIR set
        auto& hint = s.app->window<TFormHint>();
        for (const auto& [id, control] : shown) {
            if (!HintCaptionRowOf(id)) continue;
            hint.ShowPictureHint(id, 1);
            QCoreApplication::processEvents();
            shoot(s.widget(hint), QStringLiteral("hint_%1_%2").arg(kTags.at(language)).arg(id));
            hint.ShowPictureHint(id, 0);
        }
        const QStringList problems = hintCaptionProblems(s, shown);
        for (const QString& p : problems)
            qInfo().noquote() << p;
        QVERIFY2(
            problems.isEmpty(),
            qPrintable(QStringLiteral("%1 hint captions do not fit (listed above)").arg(problems.size())));
    }

    // An over-long caption planted into the row of the concrete class hint: the check names that
    // hint, where it was seen and the text.
    void hintCaptionCheckFindsAnOverlongCaption() {
        Started s(3, 1);
        s.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(s.widget(s.main())));
        const std::string planted =
            "Classe de résistance du béton selon la norme européenne, à choisir dans la "
            "liste des classes ou à saisir comme résistance caractéristique sur "
            "cylindre ou sur cube, en newtons par millimètre carré, pour chaque position";
        s.app->texts().set(TextKind::Caption, windows::kConcrete.className, "L_Betongute", 0, planted);
        s.app->texts().notifyChanged();
        const QStringList problems = hintCaptionProblems(s, hintsShown(s));
        QCOMPARE(problems.size(), 1);
        QVERIFY2(
            problems.front().startsWith(QStringLiteral("hint 31 (at Form03_Beton.L_Betongute) caption \"") +
                                        QString::fromStdString(planted) + u'"'),
            qPrintable(problems.front()));
    }

    // A caption that fits the band only set smaller than the others (90 characters, in three
    // lines) planted into the row of the concrete class hint: the check names that hint and the
    // size it is set at.
    void hintCaptionCheckFindsAShrunkCaption() {
        Started s(3, 1);
        s.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(s.widget(s.main())));
        const std::string planted =
            "Classe de résistance du béton selon la norme, à choisir dans la liste ou à "
            "saisir en N/mm²";
        s.app->texts().set(TextKind::Caption, windows::kConcrete.className, "L_Betongute", 0, planted);
        s.app->texts().notifyChanged();
        QVERIFY(hintcaption::layout(QString::fromStdString(planted)).fits);
        const QStringList problems = hintCaptionProblems(s, hintsShown(s));
        QCOMPARE(problems.size(), 1);
        QVERIFY2(
            problems.front().startsWith(QStringLiteral("hint 31 (at Form03_Beton.L_Betongute) caption \"") +
                                        QString::fromStdString(planted) + QStringLiteral("\" is set at ")),
            qPrintable(problems.front()));
    }

    // A fill mark planted into the Chinese row of the load type's label, and a mark a message
    // keeps because its value was never filled in: the screen scan names each where it stands,
    // though both rows are made of the language's texts.
    void screenScanFindsAFillMark() {
        Started s(2);
        s.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(s.widget(s.main())));
        s.app->texts().set(TextKind::Caption, windows::kLoads.className, "L_Lasttyp", 0, "荷载类型 %1");
        s.app->texts().notifyChanged();
        unfold(s, 7);
        const interface_language::Vocabulary words(2, projectTexts(s));
        QStringList found;
        const auto scan = [&](QWidget* top) {
            eachShownText(*s.renderer, top, [&](QWidget* w, const QString& text) {
                for (const QString& word : words.strangers(text))
                    found << text_fit::nameOf(*s.renderer, w) + QStringLiteral(" ") + word;
            });
        };
        scan(s.widget(s.main()));
        {
            MessageBoxWatch boxes([&](QWidget* box, const QString&) { scan(box); });
            s.host.messageBox(s.app->texts().text("TForm01_Projektverwaltung", "msgFileMissing"), "Qorvane",
                              ui::MessageIcon::Error, ui::mbOk);
            QCOMPARE(boxes.seen, 1);
        }
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.front(),
                 text_fit::nameOf(*s.renderer,
                                  s.widget(s.app->window<TForm07_Belastung>().get<ui::Label>("L_Lasttyp"))) +
                     QStringLiteral(" %1"));
        QVERIFY2(found.back().endsWith(QStringLiteral(" %1")), qPrintable(found.back()));
    }

    void interfaceScan_data() {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 4; ++language)
            QTest::newRow(qPrintable(kTags.at(language))) << language;
    }
    void interfaceScan() {
        QFETCH(int, language);
        Started s(language);
        const interface_language::Vocabulary words(language, projectTexts(s));
        std::map<QString, QString> found; // each told once, with the first place it was seen
        int texts = 0;
        tour(s, [&](QWidget* top, const QString& where) {
            for (const QString& text : shownTexts(*s.renderer, top)) {
                ++texts;
                for (const QString& word : words.strangers(text))
                    found.emplace(QStringLiteral("\"%1\" holds \"%2\"").arg(text, word), where);
            }
        });
        for (const auto& [finding, where] : found)
            qInfo().noquote() << finding << " [" << where << "]";
        QVERIFY2(found.empty(),
                 qPrintable(QStringLiteral(
                                "%1 shown texts hold a word that is no text of the language (listed above)")
                                .arg(found.size())));
        QVERIFY(texts > 1000);
    }

    // German, then French, Chinese, English and German again through the language menu: at each
    // language every place the walk visits (channel mode and each bracket variant, the order of the
    // folds, every fold, the
    // results window, the options, about, update, project and report windows) shows what a program started in
    // that language shows, and its texts fit their controls and are made of the language's texts.
    void switchRenewsEveryText() {
        const int order[] = {3, 2, 1, 0};
        std::map<int, Shown> fresh;
        for (int language : order) {
            Started s(language);
            s.main().show();
            QVERIFY(QTest::qWaitForWindowExposed(s.widget(s.main())));
            everythingShown(s); // the state a walk leaves, as the switched program has it
            fresh[language] = everythingShown(s);
        }
        // The folds stand in the order a program shows on its way into a mode fresh from the start,
        // however often the modes and languages have changed on the way.
        for (int mode : {0, 1, 2, 3}) {
            Started f(0);
            f.main().show();
            chooseMode(f, mode);
            const QString place = kModes.at(mode) + QStringLiteral(" fold order | ") +
                                  text_fit::nameOf(*f.renderer, f.widget(f.main()));
            for (int language : order)
                fresh[language][place] = foldOrder(f);
        }
        Started s(0);
        s.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(s.widget(s.main())));
        everythingShown(s);
        const QString family = text_fit::programFamily(qApp->styleSheet());
        QStringList problems;
        // in each mode the languages in turn, each switched to while the mode is shown
        for (int mode : {1, 2, 3, 0}) {
            chooseMode(s, mode);
            for (int language : order) {
                languageItem(s, language).click();
                QCoreApplication::processEvents();
                const interface_language::Vocabulary words(language, projectTexts(s));
                const QString tag = kTags.at(language) + QStringLiteral(" ");
                const Shown shown = shownInMode(s, mode, [&](QWidget* top, const QString& where) {
                    for (const QString& p : text_fit::inspect(*s.renderer, top, family).problems)
                        problems << tag + where + QStringLiteral(": ") + p;
                    eachShownText(*s.renderer, top, [&](QWidget* w, const QString& text) {
                        const QString control = text_fit::nameOf(*s.renderer, w);
                        if (storedBoltName(control, text)) return;
                        for (const QString& word : words.strangers(text))
                            problems << tag + where + QStringLiteral(": \"%1\" holds \"%2\"").arg(text, word);
                    });
                });
                Shown expected;
                for (const auto& [place, texts] : fresh[language])
                    if (place.startsWith(kModes.at(mode) + u' ')) expected[place] = texts;
                for (const QString& d : differences(shown, expected))
                    problems << tag + d;
            }
        }
        QCOMPARE(s.host.exceptions, 0);
        problems.removeDuplicates();
        for (const QString& p : problems)
            qInfo().noquote() << p.left(400);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1 places differ after a switch (listed above)").arg(problems.size())));
    }

    // A list left in the old language after a switch (the crack state's items put back into
    // German): the comparison names that list.
    void switchCheckFindsAListLeftInTheOldLanguage() {
        // fold 3 of channel mode holds the list
        const auto fold3 = [](const Shown& all) {
            return placesStarting(all, QStringLiteral("channel fold 3 |"));
        };
        Shown fresh;
        {
            Started f(3);
            f.main().show();
            fresh = fold3(shownInMode(f, 0));
        }
        Started s(0);
        s.main().show();
        const std::vector<std::string> german =
            s.app->window<TForm03_Beton>().get<ui::ComboBox>("CB_Vgrund").items();
        languageItem(s, 3).click();
        QCoreApplication::processEvents();
        auto& box = s.app->window<TForm03_Beton>().get<ui::ComboBox>("CB_Vgrund");
        box.setItems(german);
        box.setItemIndex(0);
        const QStringList found = differences(fold3(shownInMode(s, 0)), fresh);
        const QString list = text_fit::nameOf(*s.renderer, s.widget(box));
        QVERIFY2(!found.isEmpty(), "the planted list passed");
        for (const QString& d : found)
            QVERIFY2(d.contains(list) && d.contains(QString::fromStdString(german.front())), qPrintable(d));
    }

    // A window away from the main window left in the old language by a switch (the options'
    // first tab given its German row again after the switch to French): the comparison names
    // that window's tab.
    void switchCheckFindsAWindowLeftInTheOldLanguage() {
        const auto otherWindows = [](const Shown& all) {
            return placesStarting(all, QStringLiteral("channel window "));
        };
        // both after a walk through every mode, as the switch check sees them
        Shown fresh;
        {
            Started f(3);
            f.main().show();
            fresh = otherWindows(everythingShown(f));
        }
        QVERIFY(!fresh.empty());
        Started s(0);
        s.main().show();
        everythingShown(s);
        languageItem(s, 3).click();
        QCoreApplication::processEvents();
        const QString german = QString::fromUtf8(interfaceRowText("TFormOptions", "TabSheet1", 0));
        s.app->texts().set(TextKind::Caption, "TFormOptions", "TabSheet1", 0, german.toStdString());
        s.app->texts().notifyChanged();
        const QStringList found = differences(otherWindows(everythingShown(s)), fresh);
        QVERIFY2(!found.isEmpty(), "the planted tab passed");
        for (const QString& d : found)
            QVERIFY2(d.startsWith(QStringLiteral("channel window FormOptions | ")) &&
                         d.contains(german.trimmed()),
                     qPrintable(d));
    }

    // A fold out of its place after a switch (the first fold stacked below the others): the
    // comparison names the accordion's order.
    void switchCheckFindsAFoldOutOfPlace() {
        const auto order = [](const Shown& all) {
            return placesStarting(all, QStringLiteral("channel fold order |"));
        };
        Shown fresh;
        {
            Started f(3);
            f.main().show();
            fresh = order(shownInMode(f, 0));
        }
        QCOMPARE(fresh.size(), 1u);
        Started s(0);
        s.main().show();
        languageItem(s, 3).click();
        QCoreApplication::processEvents();
        ui::CategoryPanel& first = s.main().get<ui::CategoryPanel>("CategoryPanel1");
        first.parent()->moveChildToEnd(&first);
        QCoreApplication::processEvents();
        const QStringList found = differences(order(shownInMode(s, 0)), fresh);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.front().startsWith(QStringLiteral("channel fold order | ")) &&
                     found.front().contains(QStringLiteral("after the switch \"CategoryPanel2")),
                 qPrintable(found.front()));
    }

    // The words the scan lets through and those it finds, on texts as the French interface shows
    // them.
    void vocabularyTellsStrangers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("strangers");
        const QStringList none;
        QTest::newRow("a row") << QStringLiteral(" Charges ") << none;
        QTest::newRow("rows, numbers, units, designations")
            << QStringLiteral("Charge n°3 : 12,5 kN, VIRN-CE 28-0150-2A-15, HS M12x60 8.8") << none;
        QTest::newRow("a project name") << QStringLiteral("Parking Nord - Position 1") << none;
        QTest::newRow("German word") << QStringLiteral(" Belastung ")
                                     << QStringList{QStringLiteral("Belastung")};
        QTest::newRow("English words") << QStringLiteral(" Fire exposure")
                                       << QStringList{QStringLiteral("Fire"), QStringLiteral("exposure")};
        // a row covers whole words only
        QTest::newRow("a word a row begins")
            << QStringLiteral("Chargement") << QStringList{QStringLiteral("Chargement")};
        QTest::newRow("a fill mark left")
            << QStringLiteral("Type de charge %1") << QStringList{QStringLiteral("%1")};
        QTest::newRow("Chinese in French")
            << QStringLiteral("Charges 荷载") << QStringList{QStringLiteral("荷载")};
    }
    void vocabularyTellsStrangers() {
        QFETCH(QString, text);
        QFETCH(QStringList, strangers);
        const interface_language::Vocabulary words(3, {QStringLiteral("Parking Nord")});
        QCOMPARE(words.strangers(text), strangers);
    }

    // Long texts planted into one element of each kind: the fit check names each of them.
    void fitCheckFindsEveryKindOfText() {
        Started s(3);
        const QString family = text_fit::programFamily(qApp->styleSheet());
        const std::string tooLong(160, 'W');
        QWidget* main = s.widget(s.main());
        s.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto& loads = s.app->window<TForm07_Belastung>();
        auto& reinforcement = s.app->window<TForm04_Bewehrung>();
        auto& options = s.app->window<TFormOptions>();
        auto& projects = s.app->window<TForm01_Projektverwaltung>();
        QStringList problems;
        // each fold open in turn with its planted texts, then measured
        auto stage = [&](int fold, const std::function<void()>& plant) {
            unfold(s, fold);
            plant();
            QCoreApplication::processEvents();
            problems << text_fit::inspect(*s.renderer, main, family).problems;
        };
        stage(1, [&] {
            projects.get<ui::TreeView>("VST_Form01").setColumnCaption(0, tooLong);
            projects.get<ui::TreeView>("VST_Form01").addNode(nullptr, {tooLong});
        });
        stage(4, [&] { reinforcement.get<ui::RadioButton>("RB_Dicht").setCaption(tooLong); });
        stage(7, [&] {
            loads.get<ui::CheckBox>("ChB_Bemes")
                .click(); // characteristic loads, arbitrary: the load grid shows
            loads.get<ui::ComboBox>("CB_Lasttyp")
                .selectByUser(loads.get<ui::ComboBox>("CB_Lasttyp").itemCount() - 1);
            loads.get<ui::Label>("L_Lastschwingbreite").setCaption(tooLong);
            loads.get<ui::CheckBox>("ChB_Bemes").setCaption(tooLong);
            loads.get<ui::ComboBox>("CB_Lasttyp").addItem(tooLong);
            loads.get<ui::GroupBox>("GrB_Belastung").setCaption(tooLong);
            s.main().get<ui::CategoryPanel>("CategoryPanel7").setCaption(tooLong);
            loads.loadNumberColumnTitle = tooLong; // the window draws it into the header at each paint
            loads.get<ui::StringGrid>("StrGrid").setCell(0, 1, tooLong);
            s.main().get<ui::ListBox>("LB_Feler_Meldungen").addItem(tooLong);
            // a label whose text fits it, moved half out of its container
            ui::Label& moved = loads.get<ui::Label>("L_Lasttyp");
            moved.setLeft(moved.parent()->width() - moved.width() / 2);
        });
        options.get<ui::Button>("BitBtn_KonfWiederher").setCaption(tooLong);
        options.get<ui::TabSheet>("TabSheet1").setCaption(std::string(400, 'W'));
        options.setCaption(tooLong);
        QWidget* optionsWindow = s.widget(options);
        optionsWindow->show();
        QCoreApplication::processEvents();
        problems << text_fit::inspect(*s.renderer, optionsWindow, family).problems;
        optionsWindow->hide();
        {
            MessageBoxWatch boxes([&](QWidget* box, const QString&) {
                problems << text_fit::inspect(*s.renderer, box, family).problems;
            });
            s.host.messageBox("?", tooLong, ui::MessageIcon::Question, ui::mbYes | ui::mbNo);
            QCOMPARE(boxes.seen, 1);
        }
        const QString planted =
            QStringLiteral(" \"") + QString::fromStdString(tooLong) + QStringLiteral("\" ");
        auto name = [&](ui::Control& c) { return text_fit::nameOf(*s.renderer, s.widget(c)); };
        const QStringList expected = {
            name(projects.get<ui::TreeView>("VST_Form01")) + planted + QStringLiteral("(column 0 title)"),
            name(projects.get<ui::TreeView>("VST_Form01")) + planted + QStringLiteral("(row, column 0)"),
            name(reinforcement.get<ui::RadioButton>("RB_Dicht")) + planted + QStringLiteral("needs"),
            name(loads.get<ui::Label>("L_Lastschwingbreite")) + planted + QStringLiteral("needs"),
            name(loads.get<ui::CheckBox>("ChB_Bemes")) + planted + QStringLiteral("needs"),
            name(loads.get<ui::ComboBox>("CB_Lasttyp")) + planted + QStringLiteral("(item"),
            name(loads.get<ui::GroupBox>("GrB_Belastung")) + planted + QStringLiteral("(title)"),
            name(s.main().get<ui::CategoryPanel>("CategoryPanel7")) + QStringLiteral(".header") + planted +
                QStringLiteral("needs"),
            name(loads.get<ui::StringGrid>("StrGrid")) + planted + QStringLiteral("(header cell 0,0)"),
            name(loads.get<ui::StringGrid>("StrGrid")) + planted + QStringLiteral("(cell 0,1)"),
            name(s.main().get<ui::ListBox>("LB_Feler_Meldungen")) + planted + QStringLiteral("(item"),
            name(options.get<ui::Button>("BitBtn_KonfWiederher")) + planted + QStringLiteral("needs"),
            name(options.get<ui::PageControl>("PageControl1")) + QStringLiteral(" \"") + QString(400, u'W') +
                QStringLiteral("\" (tab"),
            name(options) + QStringLiteral(" title") + planted,
            QStringLiteral("message box title") + planted,
            name(loads.get<ui::Label>("L_Lasttyp")) + QStringLiteral(" \""),
        };
        QStringList missed;
        for (const QString& start : expected)
            if (std::none_of(problems.begin(), problems.end(),
                             [&](const QString& p) { return p.startsWith(start); }))
                missed << start.left(80);
        for (const QString& p : missed.isEmpty() ? QStringList() : problems)
            qInfo().noquote() << p.left(160);
        QVERIFY2(missed.isEmpty(),
                 qPrintable(QStringLiteral("not found: ") + missed.join(QStringLiteral("; "))));
        QVERIFY(std::any_of(problems.begin(), problems.end(), [&](const QString& p) {
            return p.startsWith(name(loads.get<ui::Label>("L_Lasttyp"))) &&
                   p.contains(QStringLiteral("outside its container"));
        }));
    }

    // A German word in a French fold header and English words on a French check box: the scan
    // finds both, where a list of forbidden words would have to know them.
    void languageCheckFindsPlantedWords() {
        Started s(3);
        const interface_language::Vocabulary words(3, projectTexts(s));
        s.main().get<ui::CategoryPanel>("CategoryPanel7").setCaption(" Belastung ");
        s.app->window<TForm07_Belastung>()
            .get<ui::CheckBox>("ChB_Brandbelastung07")
            .setCaption(" Fire exposure");
        s.main().show();
        unfold(s, 7);
        QStringList found;
        for (const QString& text : shownTexts(*s.renderer, s.widget(s.main())))
            found << words.strangers(text);
        found.sort();
        QCOMPARE(found, (QStringList{QStringLiteral("Belastung"), QStringLiteral("Fire"),
                                     QStringLiteral("exposure")}));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
