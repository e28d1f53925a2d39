// Calculate stays instant: the calculation of the default position from the results panel, the
// results tree of nine profiles with fifty anchors and fifty loads, the capacity table of the
// default position (about 460 design runs), and Calculate as the user waits for it: a click on the
// main window's Calculate button of the started program (the Qt backend, offscreen) with an edit
// still being typed in, until the results window is on screen and filled.
#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/DesignAppEnvironment.h"
#include "app/Form_00_Haupt.h"
#include "drawing/ChannelLayout.h"
#include "engine/DesignDriver.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/ViewInput.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_Ergebnis.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "texts/LanguageRoutines.h"

#include "StartedProgram.h"

#include <QBackingStore>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

void setUp(App& app, int profileItem) {
    Document& m = app.model();
    ApplyGermanTexts(app.texts(), m.input, app.settings().firmaNom);
    InitialiseProjectData(m, nullptr);
    PanelServices& controls = app.panelContext().services();
    FillMaterialList(m, controls);
    FillChannelProfileList(m, controls, profileItem);
    app.mainWindow().setBounds(0, 0, 1600, 900);
    app.mainWindow().FormResize();
}

// The whole road from the results panel of a started program: checks, calculation, redraws (the
// headless host does not hold the results window open).
void calculateDefaultPosition(benchmark::State& state) {
    AppFixture f;
    f.start();
    TForm00_Haupt& main = f.app->mainWindow();
    main.setBounds(0, 0, 1600, 900);
    main.FormResize();
    Document& m = f.app->model();
    for (auto _ : state) {
        m.design.results.hasValidResults = 0;
        main.get<ui::CategoryPanel>("CategoryPanel8").collapse();
        main.get<ui::CategoryPanel>("CategoryPanel8").expand();
        // a refused calculation would time the input checks alone
        if (m.design.results.hasValidResults != 1) {
            state.SkipWithError("the calculation was refused");
            break;
        }
    }
}
BENCHMARK(calculateDefaultPosition)->Unit(benchmark::kMillisecond);

void resultTreeNineProfiles(benchmark::State& state) {
    App app;
    setUp(app, 0);
    Document& m = app.model();
    m.input.profilesToEvaluate = 9;
    m.input.loadCount = 50;
    for (int p = 1; p <= 9; ++p)
        m.input.anchorCountPerProfile[p] = 50;
    TFormErgebnis& results = app.window<TFormErgebnis>();
    results.shownProfileCount = 9;
    for (auto _ : state) {
        results.get<ui::TreeView>("VST").clear();
        results.BuildResultTree();
        benchmark::DoNotOptimize(results.get<ui::TreeView>("VST").roots().size());
    }
}
BENCHMARK(resultTreeNineProfiles)->Unit(benchmark::kMillisecond);

void capacityTableDefaultPosition(benchmark::State& state) {
    App app;
    setUp(app, 1);
    Document& m = app.model();
    m.input.profileIndex = 1;
    m.design.capacity.tableStepCount = 20;
    for (auto _ : state)
        app.mainWindow().Berechnen1Click();
}
BENCHMARK(capacityTableDefaultPosition)->Unit(benchmark::kMillisecond);

// ---- Calculate through the main window --------------------------------------------------------

QApplication& guiApp() {
    static int argc = 1;
    static char name[] = "results_bench";
    static char* argv[] = {name, nullptr};
    benchprogram::prepareEnvironment();
    // left to the end of the process: its clean-up after the other statics' would crash
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Qorvane"));
        InstallQtImageCanvases();
        return a;
    }();
    return *app;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Types `text` over the whole text of an edit that has the keyboard, key by key.
void typeOver(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(edit, &release);
    }
}

// Notes a paint of a widget or of any widget inside it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) : watched_(w) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            (o == watched_ || watched_->isAncestorOf(static_cast<QWidget*>(o))))
            seen = true;
        return false;
    }

private:
    QWidget* watched_;
};

// One paint of the whole window and every widget in it, into an image of the window's size and of its
// backing store's pixel format, as its first paint on screen goes. A repaint() of a shown top-level
// window leaves the item views' viewports (the tree's rows and its header) unpainted, so it measures
// less than a paint the user waits for. The format matters beyond the pixels: the scroll bars keep a
// picture of their last paint for one target format, and a paint into another would cost the next paint
// on screen its picture.
double paintWholeWindow(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (QBackingStore* store = window->backingStore())
        if (QPaintDevice* device = store->paintDevice(); device && device->devType() == QInternal::Image)
            format = static_cast<const QImage*>(device)->format();
    QImage image(window->size() * ratio, format);
    image.setDevicePixelRatio(ratio);
    const auto start = std::chrono::steady_clock::now();
    window->render(&image);
    return secondsSince(start);
}

// Notes the moment a window is shown (its show event).
class ShowWatch : public QObject {
public:
    explicit ShowWatch(QWidget* w) : watched_(w) { w->installEventFilter(this); }
    ~ShowWatch() override { watched_->removeEventFilter(this); }
    std::optional<std::chrono::steady_clock::time_point> shownAt;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == watched_ && e->type() == QEvent::Show && !shownAt)
            shownAt = std::chrono::steady_clock::now();
        return false;
    }

private:
    QWidget* watched_;
};

// One Calculate as the user does it: the concrete fold open and a new member thickness typed but
// not committed, then a click on Calculate. Returns the seconds from the click until the results
// window runs its own event loop, shown, filled and its tree painted (then "Weiter" is clicked), or a
// negative value when the window did not come. `paintSeconds` gets the time of one more paint of
// the whole shown window (paintWholeWindow): the share of the wait that no calculation or fill can
// remove. `beforeShowSeconds` gets the part of the wait
// until the results window's show event (the commit, the checks, the calculation, the window's show
// handler with its tree fill); the rest is the window coming on screen and its first paint.
double calculateByClick(benchprogram::StartedProgram& p, const QString& thickness, double& paintSeconds,
                        double& beforeShowSeconds) {
    App& app = p.app();
    TForm00_Haupt& main = app.mainWindow();
    auto& concrete = app.window<TForm03_Beton>();
    auto& results = app.window<TFormErgebnis>();
    main.get<ui::CategoryPanel>("CategoryPanel3").expand();
    auto* edit = qobject_cast<QLineEdit*>(p.widget(concrete.get<ui::Edit>("E_BetonDicke")));
    if (!edit) return -1;
    QApplication::setActiveWindow(p.widget(main));
    edit->setFocus(Qt::MouseFocusReason);
    typeOver(edit, thickness);
    benchprogram::settle();

    QWidget* resultsWindow = p.widget(results);
    const int level = QThread::currentThread()->loopLevel();
    double shown = -1;
    std::chrono::steady_clock::time_point start;
    // the tree painted on screen since the click
    PaintWatch painted(p.widget(results.get<ui::TreeView>("VST")));
    ShowWatch shownWatch(resultsWindow);
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // inside the results window's own loop, its tree painted: the calculation, the window and
        // its tree are done
        if (QThread::currentThread()->loopLevel() <= level ||
            QApplication::activeModalWidget() != resultsWindow || !painted.seen)
            return;
        shown = secondsSince(start);
        beforeShowSeconds =
            shownWatch.shownAt ? std::chrono::duration<double>(*shownWatch.shownAt - start).count() : shown;
        watch.stop();
        paintSeconds = paintWholeWindow(resultsWindow);
        benchprogram::click(p.widget(results.get<ui::Button>("BitBtn_Weiter")));
    });
    watch.start();
    start = std::chrono::steady_clock::now();
    benchprogram::click(p.widget(main.get<ui::SpeedButton>("SpBtn_Calc")));
    watch.stop();
    benchprogram::settle();
    return shown;
}

// The engine alone (the calculation with undrawn views) and the fill of the results window's tree.
double engineAndTree(App& app, bool allProfiles) {
    Document& m = app.model();
    auto& results = app.window<TFormErgebnis>();
    UndrawnViews views(app.drawingPages().ChannelCanvasSize());
    ChannelViewsPlace place = app.drawingPages().ChannelViewsPlaceShown();
    place.sceneShown = false;
    const auto start = std::chrono::steady_clock::now();
    DesignAppEnvironment env(app, views, place);
    const FinishedDesign finished = CalculateDesign(m.input, m.catalog, m.derived, m.design, env);
    ShowInputOutcome(m.input, finished.shown);
    ShowFinishedDesign(env, finished);
    results.get<ui::TreeView>("VST").clear();
    results.shownProfileCount = allProfiles ? m.input.profilesToEvaluate : 1;
    results.BuildResultTree();
    const double seconds = secondsSince(start);
    results.get<ui::TreeView>("VST").clear();
    return seconds;
}

// Calculate by the click on the started program (the iteration time) against the engine plus the
// tree fill, both in every iteration: "all_profiles" picks "all channels" in the profile list
// first. Counters: window_ms, engine_tree_ms and their ratio; window_paint_ms (one paint of the
// shown results window), floor_ratio (engine, tree fill and that paint against engine and fill) and
// over_floor (the wait against engine, tree fill and that paint);
// before_show_ms and after_show_ms (the wait until the results window's show event and after it).
benchprogram::StartedProgram& startedProgram() {
    guiApp();
    static benchprogram::StartedProgram program;
    return program;
}

void calculateThroughMainWindow(benchmark::State& state) {
    benchprogram::StartedProgram& program = startedProgram();
    if (!program.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    App& app = program.app();
    Document& m = app.model();
    auto& channel = app.window<TForm02_SchieneSchraube>();
    const bool allProfiles = state.range(0) != 0;
    app.mainWindow().get<ui::CategoryPanel>("CategoryPanel2").expand();
    auto* profiles = qobject_cast<QComboBox*>(program.widget(channel.get<ui::ComboBox>("CB_Schienenprofil")));
    if (!profiles) {
        state.SkipWithError("no profile list");
        return;
    }
    static const int defaultItem = profiles->currentIndex();
    const int item = allProfiles ? 0 : defaultItem;
    if (profiles->currentIndex() != item) {
        profiles->setCurrentIndex(item);
        emit profiles->activated(item);
        benchprogram::settle();
    }
    const float thickness = m.input.memberThickness;
    double window = 0;
    double engine = 0;
    double windowPaint = 0;
    double beforeShow = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        // the thickness alternates, so that each run commits a changed value
        const float typed = runs % 2 == 0 ? thickness + 10.0f : thickness;
        double paint = 0;
        double toShow = 0;
        const double w = calculateByClick(program, QString::number(static_cast<int>(typed)), paint, toShow);
        if (w < 0 || m.design.results.hasValidResults != 1) {
            state.SkipWithError("the results window did not come");
            break;
        }
        const double e = engineAndTree(app, allProfiles);
        state.SetIterationTime(w);
        window += w;
        engine += e;
        windowPaint += paint;
        beforeShow += toShow;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["window_ms"] = 1000.0 * window / static_cast<double>(runs);
    state.counters["engine_tree_ms"] = 1000.0 * engine / static_cast<double>(runs);
    state.counters["ratio"] = window / engine;
    // one paint of the shown results window, and the ratio the wait would have if it held nothing
    // but the engine, the tree fill and that one paint
    state.counters["window_paint_ms"] = 1000.0 * windowPaint / static_cast<double>(runs);
    state.counters["floor_ratio"] = (engine + windowPaint) / engine;
    // the wait against that floor: what the commit, the checks, the window's show and the event loop
    // add to the work that no Calculate can leave out
    state.counters["over_floor"] = window / (engine + windowPaint);
    // the wait split at the results window's show event: before it (commit, checks, calculation,
    // tree fill) and after it (the window on screen and painted)
    state.counters["before_show_ms"] = 1000.0 * beforeShow / static_cast<double>(runs);
    state.counters["after_show_ms"] = 1000.0 * (window - beforeShow) / static_cast<double>(runs);
}
BENCHMARK(calculateThroughMainWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"all_profiles"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What Qt alone costs for the results window: a bare window of the results window's size holding
// nothing but a list with the rows and texts of the results tree (filled from the last Calculate,
// run first by calculateThroughMainWindow), shown once and then painted as that bench paints the
// real window. Counters: bare_paint_ms (one paint of the bare window; its counterpart is
// window_paint_ms of calculateThroughMainWindow in the same run) and rows (the rows at the top).
void bareResultsWindowPaint(benchmark::State& state) {
    benchprogram::StartedProgram& program = startedProgram();
    if (!program.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    Document& m = program.app().model();
    auto& results = program.app().window<TFormErgebnis>();
    auto* realTree = qobject_cast<QTreeWidget*>(program.widget(results.get<ui::TreeView>("VST")));
    QWidget* realWindow = program.widget(results);
    if (!realTree || !realWindow || m.design.results.hasValidResults != 1) {
        state.SkipWithError("no results window filled");
        return;
    }
    results.shownProfileCount = state.range(0) != 0 ? m.input.profilesToEvaluate : 1;
    results.BuildResultTree();
    QWidget bare;
    bare.setGeometry(realWindow->geometry());
    auto* tree = new QTreeWidget(&bare);
    tree->setGeometry(realTree->geometry());
    tree->setColumnCount(realTree->columnCount());
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->setRootIsDecorated(false);
    for (int c = 0; c < realTree->columnCount(); ++c)
        tree->setColumnWidth(c, realTree->columnWidth(c));
    std::function<void(QTreeWidgetItem*, QTreeWidgetItem*)> copy = [&](QTreeWidgetItem* from,
                                                                       QTreeWidgetItem* to) {
        for (int i = 0; i < from->childCount(); ++i) {
            auto* item = new QTreeWidgetItem(to);
            for (int c = 0; c < from->columnCount(); ++c)
                item->setText(c, from->child(i)->text(c));
            item->setExpanded(from->child(i)->isExpanded());
            copy(from->child(i), item);
        }
    };
    copy(realTree->invisibleRootItem(), tree->invisibleRootItem());
    const int rows = realTree->topLevelItemCount();
    results.get<ui::TreeView>("VST").clear();
    bare.show();
    benchprogram::waitFor([&] { return bare.windowHandle() && bare.windowHandle()->isExposed(); });
    benchprogram::settle();
    double barePaint = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const double seconds = paintWholeWindow(&bare);
        state.SetIterationTime(seconds);
        barePaint += seconds;
        ++runs;
    }
    bare.hide();
    if (runs == 0) return;
    state.counters["bare_paint_ms"] = 1000.0 * barePaint / static_cast<double>(runs);
    state.counters["rows"] = rows;
}
BENCHMARK(bareResultsWindowPaint)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"all_profiles"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
