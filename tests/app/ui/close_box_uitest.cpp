// Every window that holds typed data asks about what it has not stored when the user closes it
// by its close box (a click on the title bar's button): Oui stores it as the window's own
// validation does, Non drops it, Annuler keeps the window as typed. The project's files then
// hold what was stored, and only that.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "app/ui/close_box_click.h"
#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "frame/ui/edits_holder.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/title_dialog.h"
#include "modules/ui/form6.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::clickCloseBox;
using gelva::testing::ProgramBench;

namespace {

void typeInField(QWidget* w, const char* name, const QString& text) {
  auto* field = w->findChild<QLineEdit*>(name);
  QVERIFY2(field, name);
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

void typeInCell(QTableWidget* grid, int row, int col, const QString& text) {
  const QModelIndex cell = grid->model()->index(row, col);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  QTest::keyClicks(grid, text);
}

// A window that holds typed data: how it is opened and typed into, where the value goes once
// stored, and in which of the project's files.
struct Window {
  const char* name;
  std::function<QWidget*(ProgramBench&)> open;
  std::function<void(QWidget*)> type;
  std::function<bool(ProgramBench&)> stored;
  const char* file;
  const char* marker;
};

const std::vector<Window>& windows() {
  static const std::vector<Window> table = {
      {"base de donnees",
       [](ProgramBench& b) -> QWidget* { return b.show<Form22>("Base_caract", "Form22"); },
       [](QWidget* w) { typeInCell(static_cast<Form22*>(w)->Grid1, 1, 2, "5555"); },
       [](ProgramBench& b) { return b.s().projet.Base.Caract_Sols[soildb::kYoungModulus][1] == "5555"; }, "Quai.gvb",
       "5555 "},
      {"titre",
       [](ProgramBench& b) -> QWidget* { return b.show<Form30>("Titre_et_commentaires", "Form30"); },
       [](QWidget* w) { typeInField(w, "Text2", "Titre ferme"); },
       [](ProgramBench& b) { return b.s().projet.Titre_Projet == "Titre ferme"; }, "Quai.gvx", "Titre ferme"},
      {"WINDAXEL",
       [](ProgramBench& b) -> QWidget* { return b.s().moduleWindows().window(moduleNumber(ModuleId::Windaxel)); },
       [](QWidget* w) { typeInField(w, "Text5", "Pieu ferme"); },
       [](ProgramBench& b) {
         return b.s().projet.section(ModuleId::Windaxel).studyTitle() == "Pieu ferme";
       },
       "Quai.gvx", "Pieu ferme"},
  };
  return table;
}

// The project saved with its WINDAXEL pile, then a window opened and typed into.
struct Typed {
  ProgramBench b;
  std::string gvx, gvb;  // the files as saved
  QWidget* w = nullptr;
  EditsHolder* holder = nullptr;  // set once the window holds what was typed

  explicit Typed(const Window& t) {
    b.layers();
    windaxel::Form49* pile = b.pile();
    if (!pile || pile->Valider() != 0) return;
    b.saveAs("Quai.gvx");
    gvx = *readFileBytes(b.project("Quai.gvx"), nullptr);
    gvb = *readFileBytes(b.project("Quai.gvb"), nullptr);
    w = t.open(b);
    if (!w) return;
    t.type(w);
    if (auto* h = dynamic_cast<EditsHolder*>(w); h && h->pending()) holder = h;
  }
  bool filesAsSaved() const {
    return *readFileBytes(b.project("Quai.gvx"), nullptr) == gvx &&
           *readFileBytes(b.project("Quai.gvb"), nullptr) == gvb;
  }
};

// The first `count` windows, each with the three answers.
void windowsAndAnswers(size_t count) {
  QTest::addColumn<int>("window");
  QTest::addColumn<int>("answer");
  for (size_t w = 0; w < count; ++w)
    for (const auto& [answer, name] : {std::pair{MsgAnswer::Yes, "Oui"}, std::pair{MsgAnswer::No, "Non"},
                                       std::pair{MsgAnswer::Cancel, "Annuler"}})
      QTest::newRow((std::string(windows()[w].name) + ", " + name).c_str()) << int(w) << int(answer);
}

}  // namespace

class CloseBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void theCloseBoxAsksAboutWhatIsTyped_data() { windowsAndAnswers(windows().size()); }
  void theCloseBoxAsksAboutWhatIsTyped() {
    QFETCH(int, window);
    QFETCH(int, answer);
    const Window& t = windows()[static_cast<size_t>(window)];
    Typed k(t);
    QVERIFY(k.holder);
    ProgramBench& b = k.b;
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer(answer)};
    const QPointer<QWidget> kept(k.w);
    const QString name = k.holder->editsName();  // the window is gone once closed
    clickCloseBox(k.w);

    // One question, naming the window.
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY2(b.dialogs->messages[0].text.contains(name), qPrintable(b.dialogs->messages[0].text));
    QCOMPARE(kept.isNull(), MsgAnswer(answer) != MsgAnswer::Cancel);
    QCOMPARE(t.stored(b), MsgAnswer(answer) == MsgAnswer::Yes);
    // Nothing written by the close itself.
    QVERIFY(k.filesAsSaved());
    if (kept) {
      QVERIFY(k.holder->pending());
      return;
    }
    // Saved: the value stored reaches its file, and a value dropped does not.
    b.dialogs->messages.clear();
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    const std::string saved = *readFileBytes(b.project(t.file), nullptr);
    QCOMPARE(saved.find(t.marker) != std::string::npos, MsgAnswer(answer) == MsgAnswer::Yes);
  }

  // A module file imported through "Importer" closes the database window and the title dialog:
  // they ask first, as at their close box, and Annuler imports nothing.
  void anImportAsksBeforeItClosesWhatIsTyped_data() { windowsAndAnswers(2); }
  void anImportAsksBeforeItClosesWhatIsTyped() {
    QFETCH(int, window);
    QFETCH(int, answer);
    const Window& t = windows()[static_cast<size_t>(window)];
    Typed k(t);
    QVERIFY(k.holder);
    ProgramBench& b = k.b;
    const QPointer<QWidget> kept(k.w);
    const QString name = k.holder->editsName();
    b.main->trigger("Importer");
    auto* dialog = b.s().windowAs<Form6>("Form6");
    QVERIFY(dialog);
    QTest::mouseClick(dialog->Option(1), Qt::LeftButton);
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer(answer)};
    b.dialogs->files = {QString(GELVA_FIXTURES) + "/calc/calvorin/remblai_projet.cvr"};
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const bool cancelled = MsgAnswer(answer) == MsgAnswer::Cancel;
    QVERIFY(!b.dialogs->messages.empty());
    QVERIFY2(b.dialogs->messages[0].text.contains(name), qPrintable(b.dialogs->messages[0].text));
    QCOMPARE(kept.isNull(), !cancelled);
    QCOMPARE(t.stored(b), MsgAnswer(answer) == MsgAnswer::Yes);
    QCOMPARE(b.s().projet.section(ModuleId::Calvorin).presence() != 0, !cancelled);
    QCOMPARE(b.s().isLoaded("Form6"), cancelled);
    if (cancelled) QVERIFY(k.holder->pending());
    // Nothing written by the import itself.
    QVERIFY(k.filesAsSaved());
    b.s().unload("Form6");
  }
};

QTEST_MAIN(CloseBoxTest)
#include "close_box_uitest.moc"
