#include "qt/QtHost.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QIcon>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "qt/PicturePack.h"

#include "platform/ui/Form.h"
#include "qt/QtControlRenderer.h"

using namespace ui;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString filterText(const FileDialogOptions& o) {
    QStringList parts;
    for (const auto& f : o.filters)
        parts << qs(f.description) + " (" + qs(f.patterns).replace(';', ' ') + ")";
    return parts.join(";;");
}

std::optional<std::string> withDefaultExt(const QString& chosen, const FileDialogOptions& o) {
    if (chosen.isEmpty()) return std::nullopt;
    QString path = chosen;
    if (!o.defaultExt.empty() && QFileInfo(path).suffix().isEmpty()) path += "." + qs(o.defaultExt);
    return path.toStdString();
}

// Holds back the paints of the windows on screen (but `painted`) while it lives: a window's request
// to paint what changed is kept and asked for again when the holder lets go, so nothing is lost and
// the window is painted once, with all its changes, when the event loop runs next. Windows that
// come on screen later (a message box) paint as usual, and so does a window the window system asks
// to paint (an expose). A holder `releasedByPaint` lets go when the event loop turns after the
// first paint of `painted`.
class PaintsHeldBack : public QObject {
public:
    PaintsHeldBack(const QWidget* painted, bool releasedByPaint)
        : painted_(painted), releasedByPaint_(releasedByPaint) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != painted && t->isVisible()) under_.push_back(t);
        qApp->installEventFilter(this);
    }
    ~PaintsHeldBack() override { release(); }
    PaintsHeldBack(const PaintsHeldBack&) = delete;
    PaintsHeldBack& operator=(const PaintsHeldBack&) = delete;

    void release() {
        if (released_) return;
        released_ = true;
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget>& w : std::as_const(held_))
            if (w) QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        held_.clear();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint) {
            // let go once the loop has turned: the painted window is on screen first
            if (releasedByPaint_ && !releaseDue_ && painted_ && w->window() == painted_) {
                releaseDue_ = true;
                QTimer::singleShot(0, this, [this] { release(); });
            }
            return false;
        }
        if (e->type() != QEvent::UpdateRequest || !w->isWindow() || !under_.contains(w)) return false;
        if (!held_.contains(w)) held_.push_back(w);
        return true;
    }

private:
    const QWidget* painted_;
    bool releasedByPaint_;
    bool released_ = false;
    bool releaseDue_ = false;
    QList<QPointer<QWidget>> under_;
    QList<QPointer<QWidget>> held_;
};

} // namespace

QtHost::QtHost() {
    // Qt takes the desktop's locale for the C library too; a German one would write and read numbers
    // in C library conversions (printf, strtod) with a decimal comma, in files, database texts and
    // shader sources alike. The user's decimal separator is the program's own setting.
    std::setlocale(LC_NUMERIC, "C");
    const char* v = std::getenv("QORVANE_AUTOCLOSE_MESSAGES");
    autoClose_ = v && std::string(v) == "1";
}

QWidget* QtHost::activeWindow() const {
    return QApplication::activeWindow();
}

ModalResult QtHost::messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                               unsigned buttons) {
    QMessageBox box(activeWindow());
    box.setWindowTitle(qs(caption));
    box.setText(qs(text));
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const std::map<ModalResult, const std::string*> captions = {
        {ModalResult::Ok, &buttonCaptions_.ok},
        {ModalResult::Yes, &buttonCaptions_.yes},
        {ModalResult::No, &buttonCaptions_.no},
        {ModalResult::Cancel, &buttonCaptions_.cancel}};
    const std::pair<unsigned, std::pair<QMessageBox::StandardButton, ModalResult>> map[] = {
        {mbOk, {QMessageBox::Ok, ModalResult::Ok}},
        {mbYes, {QMessageBox::Yes, ModalResult::Yes}},
        {mbNo, {QMessageBox::No, ModalResult::No}},
        {mbRetry, {QMessageBox::Retry, ModalResult::Retry}},
        {mbAbort, {QMessageBox::Abort, ModalResult::Abort}},
        {mbIgnore, {QMessageBox::Ignore, ModalResult::Ignore}},
        {mbCancel, {QMessageBox::Cancel, ModalResult::Cancel}},
    };
    std::map<QAbstractButton*, ModalResult> results;
    QAbstractButton* first = nullptr;
    for (const auto& [bit, pair] : map) {
        if (!(buttons & bit)) continue;
        QAbstractButton* b = box.addButton(pair.first);
        results[b] = pair.second;
        if (!first) first = b;
    }
    if (!first) {
        first = box.addButton(QMessageBox::Ok);
        results[first] = ModalResult::Ok;
    }
    for (const auto& [button, result] : results)
        if (const auto it = captions.find(result); it != captions.end() && !it->second->empty())
            button->setText(qs(*it->second));
    box.setDefaultButton(static_cast<QPushButton*>(first));
    if (autoClose_) {
        std::fprintf(stderr, "message box [%s]: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        QTimer::singleShot(0, &box, [first]() { first->click(); });
    }
    box.exec();
    const auto it = results.find(box.clickedButton());
    if (it != results.end()) return it->second;
    return (buttons & mbCancel) ? ModalResult::Cancel : ModalResult::None;
}

void QtHost::showMessage(const std::string& text) {
    messageBox(text, "Qorvane", MessageIcon::None, mbOk);
}

void QtHost::showException(const std::string& message) {
    messageBox(message, "Qorvane", MessageIcon::Error, mbOk);
}

void QtHost::requestQuit() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

ModalResult QtHost::showModal(Form& form) {
    if (!renderer_) return ModalResult::Cancel;
    QWidget* w = renderer_->widget(form);
    if (!w) return ModalResult::Cancel;
    QEventLoop loop;
    auto previous = renderer_->onModalResult;
    renderer_->onModalResult = [&](Form& f) {
        if (&f == &form && f.modalResult() != ModalResult::None)
            loop.quit();
        else if (previous)
            previous(f);
    };
    w->setWindowModality(Qt::ApplicationModal);
    // The show handler fills the window before it comes on screen.
    renderer_->holdHidden(form);
    try {
        form.show();
    } catch (...) {
        renderer_->releaseHidden(form);
        renderer_->onModalResult = previous;
        w->setWindowModality(Qt::NonModal);
        throw;
    }
    // The windows under the modal window are painted after its first paint: what changed in them
    // while its show handler ran is painted once the user has the window.
    PaintsHeldBack held(w, true);
    renderer_->releaseHidden(form);
    if (form.modalResult() == ModalResult::None) loop.exec();
    held.release();
    renderer_->onModalResult = previous;
    form.hide();
    w->setWindowModality(Qt::NonModal);
    return form.modalResult() == ModalResult::None ? ModalResult::Cancel : form.modalResult();
}

std::optional<std::string> QtHost::openFileName(const FileDialogOptions& o) {
    const QString start = o.fileName.empty() ? qs(o.initialDir) : qs(o.initialDir) + qs(o.fileName);
    return withDefaultExt(QFileDialog::getOpenFileName(activeWindow(), qs(o.title), start, filterText(o)), o);
}

std::optional<std::string> QtHost::saveFileName(const FileDialogOptions& o) {
    const QString start = o.fileName.empty() ? qs(o.initialDir) : qs(o.initialDir) + qs(o.fileName);
    return withDefaultExt(QFileDialog::getSaveFileName(activeWindow(), qs(o.title), start, filterText(o)), o);
}

bool QtHost::choosePrinter(PrinterChoice& choice) {
    QPrinter printer;
    if (!choice.printerName.empty()) printer.setPrinterName(qs(choice.printerName));
    printer.setCopyCount(choice.copies);
    printer.setCollateCopies(choice.collate);
    QPrintDialog dialog(&printer, activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    takePrinterChoice(printer, choice);
    return true;
}

void QtHost::takePrinterChoice(const QPrinter& printer, PrinterChoice& choice) {
    // A print into a file is a PDF of that name; the printer's name is the one the dialog shows.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    choice.printerName = printer.printerName().toStdString();
    choice.outputFileName = toFile ? printer.outputFileName().toStdString() : std::string();
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
}

namespace {
void fillMenu(QMenu& menu, const std::vector<MenuItem*>& items, std::map<QAction*, MenuItem*>& actions) {
    for (MenuItem* item : items) {
        if (!item->visible()) continue;
        if (item->caption() == "-") {
            menu.addSeparator();
            continue;
        }
        const auto subItems = item->items();
        if (!subItems.empty()) {
            QMenu* sub = menu.addMenu(qs(item->caption()));
            sub->setEnabled(item->enabled());
            fillMenu(*sub, subItems, actions);
            continue;
        }
        QAction* a = menu.addAction(qs(item->caption()));
        if (!item->bitmap().empty()) a->setIcon(QIcon(picturepack::picture(item->bitmap())));
        a->setEnabled(item->enabled());
        a->setCheckable(item->checked());
        a->setChecked(item->checked());
        actions[a] = item;
    }
}
} // namespace

MenuItem* QtHost::popupMenu(PopupMenu& menu, Point screen) {
    QMenu qmenu(activeWindow());
    std::map<QAction*, MenuItem*> actions;
    fillMenu(qmenu, menu.items(), actions);
    QAction* chosen = qmenu.exec(QPoint(screen.x, screen.y));
    const auto it = actions.find(chosen);
    return it == actions.end() ? nullptr : it->second;
}

Point QtHost::cursorPos() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

Rect QtHost::screenRect() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect r = s->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

Rect QtHost::workArea() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect r = s->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Painting and timers go on; clicks and keys wait until the long operation has ended.
void QtHost::setBusyCursor(bool on) {
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtHost::processMessages() {
    if (renderer_) renderer_->makeDeferredWidgets();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::processMessagesPainting(Form& window) {
    // The other windows' paints wait: a main window under a long operation's progress window is
    // painted once the operation is done, not at every step of the progress.
    PaintsHeldBack held(renderer_ ? renderer_->existingWidget(window) : nullptr, false);
    processMessages();
}

void QtHost::post(std::function<void()> call) {
    QTimer::singleShot(0, qApp, [this, call = std::move(call)] { ui::runGuarded(*this, call); });
}

void QtHost::setInterfaceLanguage(int languageIndex, const ButtonCaptions& captions) {
    buttonCaptions_ = captions;
    static const char* const kLocales[] = {"de", "en", "zh_CN", "fr"};
    const char* locale = languageIndex >= 0 && languageIndex < 4 ? kLocales[languageIndex] : "en";
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
        qtTranslator_.reset();
    }
    // English is Qt's own language; for the others its translations, where the system has them
    if (std::string(locale) == "en") return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + QString::fromLatin1(locale),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        qtTranslator_ = std::move(translator);
    }
}

void QtHost::applyStyle(const std::string& name) {
    qApp->setStyleSheet(picturepack::styleSheet(name));
}
