// The edge reinforcement panel's texts in each language, shown by the Qt backend: the captions
// and list items arrive by control name, with their signs and Chinese characters. Saves one
// picture per language into the build folder.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "model/Document.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"
#include "texts/FormTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/WordLists.h"

namespace {

// No caption is set while building, so what the widgets show later came through the text routines.
// Member order matters: ui is built on host and form on ui, and they are destroyed in reverse.
struct EdgePanel {
    ui::ScriptedHost host;
    ui::UiContext ui{host};
    ui::Form form{ui, "Form06_Randbewehrung"};
    ui::ComboBox* list = nullptr;

    EdgePanel() {
        form.setBounds(40, 40, 480, 230);
        auto& group = form.add<ui::GroupBox>("GrB_Rand");
        group.setBounds(8, 8, 460, 210);
        list = &form.add<ui::ComboBox>("CB_RandBewehrung", &group);
        list->setBounds(12, 20, 430, 26);
        // Running top edge of the rows below the list, which ends at 46: the radio buttons land at
        // 56 and 84, the labels at 112, 138 and 164. The last label ends at 186, inside the
        // group's height of 210.
        int y = 56;
        for (const char* name : {"RB_AngeschweistBeVA", "RB_AngeschweistBeBlanko"}) {
            form.add<ui::RadioButton>(name, &group).setBounds(12, y, 300, 24);
            y += 28;
        }
        for (const char* name : {"L_DurchmesRand", "L_DurchmesBug", "L_Verbund2"}) {
            form.add<ui::Label>(name, &group).setBounds(12, y, 430, 22);
            y += 26;
        }
    }
};

// Looks the word list up by its control name; a missing entry throws, because a reference has no
// empty value to return.
const WordList& edgeList() {
    for (const WordList& l : languageWordLists())
        if (std::string(l.control) == "CB_RandBewehrung") return l;
    throw std::logic_error("no edge reinforcement list");
}

} // namespace

class TestTextsPanel : public QObject {
    Q_OBJECT
private slots:
    void showsEveryLanguage() {
        EdgePanel panel;
        TextStore store;
        Document model;
        model.input.channelMaterial = 1;
        // Has to live through the whole loop: the loop sets the window caption and refills the
        // list itself, but never touches the radio button's caption, which must therefore arrive
        // through this binding.
        FormTextBinding binding(store, "TForm06_Randbewehrung", panel.form);
        QtControlRenderer renderer(panel.ui);
        renderer.adopt(panel.form);
        panel.form.show();
        QWidget* window = renderer.existingWidget(panel.form);
        QVERIFY(window);

        const char* names[] = {"de", "en", "zh", "fr"};
        for (int l = 0; l < 4; ++l) {
            QVERIFY(applyLanguageIndex(l, store, model.input, 1));
            panel.form.setCaption(std::string("Randbewehrung ") + names[l]);
            // The items are replaced before the selection is set, so index 1, the second item, is
            // read in the language just applied.
            refillWordList(*panel.list, store, edgeList());
            panel.list->setItemIndex(1);
            QTest::qWait(50);
            auto* box = qobject_cast<QComboBox*>(renderer.existingWidget(*panel.list));
            QVERIFY(box);
            QCOMPARE(box->currentText(), QString::fromStdString(panel.list->text()));
            // The item carries the greater-or-equal and the diameter sign.
            QVERIFY(box->currentText().contains(QChar(0x2265)));
            // U+00F8 is the letter ø, used here as the diameter sign; an item written with U+2300
            // instead would fail.
            QVERIFY(box->currentText().contains(QChar(0x00F8)));
            auto* blanko = qobject_cast<QRadioButton*>(
                renderer.existingWidget(*panel.form.findControl("RB_AngeschweistBeBlanko")));
            QVERIFY(blanko);
            QVERIFY(blanko->text().startsWith("B500A"));
            QVERIFY(window->grab().save(
                QStringLiteral(QORVANE_BINARY_DIR "/texts_edge_panel_%1.png").arg(names[l])));
        }
    }
};

QTEST_MAIN(TestTextsPanel)
#include "tst_texts_panel.moc"
