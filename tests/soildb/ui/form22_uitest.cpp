#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "widgets/valeur_saisie.h"
#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "app/ui/menu_clicks.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/title_dialog.h"
#include "base/file_io.h"
#include "soildb/ui/form42.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"
#include "printing/ui/printer_choice.h"
#include "soildb/fichier_base.h"
#include "soildb/layer_references.h"
#include "soildb/importe_base.h"
#include "base/text_reader.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/coherence_check.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form39.h"
#include "soildb/ui/form52.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

// Key presses carrying any character (the test's own key clicks take only Latin-1 letters).
void typeText(QWidget* target, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(target, &press);
  }
}

// Makes (row, col) current and types `text` into it, as a user arriving on the cell does.
void typeInto(QTableWidget* grid, int row, int col, const QString& text) {
  GridAdapter g(grid);
  g.setRow(row);
  g.setCol(col);
  GridProtocol::of(grid)->saisie().Texte_Avant_Edition = g.TextMatrix(row, col).toStdString();
  typeText(grid, text);
}

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }

// Answers the coherence question from a script and records the rows asked.
struct ScriptedCoherence : CoherenceQuestion {
  std::vector<int> answers;
  std::vector<std::pair<int, int>> asked;  // (row, preselected)
  int choose(QWidget*, int, int row, int preselected) override {
    asked.emplace_back(row, preselected);
    const int a = answers.empty() ? 1 : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return a;
  }
};

// A bare module layer grid, as a module window registers it.
std::unique_ptr<QTableWidget> registerGrid(int module, int count, int option = 0) {
  auto grid = std::make_unique<QTableWidget>();
  GridAdapter::prepare(grid.get(), 51, 12);
  ModuleLayerGrid entry;
  entry.grid = grid.get();
  entry.option = [option] { return option; };
  entry.layerCount = [count] { return count; };
  Session::instance().soilDatabase().setLayerGrid(module, entry);
  return grid;
}

void addLayer(soildb::BaseSols& b, const std::string& name, std::initializer_list<const char*> values) {
  const int i = ++b.Nb_Sols;
  b.Noms_Sols[static_cast<size_t>(i)] = name;
  int k = 1;
  for (const char* v : values) b.Caract_Sols[static_cast<size_t>(k++)][static_cast<size_t>(i)] = v;
}

}  // namespace

class Form22Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  Projet& projet() { return Session::instance().projet; }
  Form22* form() { return Form22::loaded(); }
  QString path(const QString& name) const { return QString::fromStdString((folder_->root() / "p").string()) + "/" + name; }
  QStringList messages() const {
    QStringList out;
    for (const auto& m : dialogs_->messages) out << m.text;
    return out;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void start(bool withTemplate = true) {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "p");
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session::instance().Dossier_Langue = "Francais";
    if (withTemplate) gelva::testing::shipModuleFiles(*folder_, {"base.txt"});
    main_ = createMainWindow();
    main_->startWithoutProject = nullptr;
    main_->show();
    main_->MDIForm_Load(1280);
  }

 private slots:
  void init() { start(); }

  void cleanup() {
    delete main_;
    main_ = nullptr;
    Session::reset();
    folder_.reset();
  }

  void typedLayersSurviveSaveAndReopen() {
    main_->trigger("Base_caract");
    Form22* w = form();
    QVERIFY(w);
    QVERIFY(Session::instance().isLoaded("Form22"));
    QCOMPARE(w->windowTitle(), Session::instance().TabTXT(31));
    QCOMPARE(cell(w->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(cell(w->Grid1, 50, 0), QString("50"));
    QVERIFY(w->Option10->isChecked() && w->Option10->isEnabled() && !w->Option9->isEnabled());
    QVERIFY(main_->menu("Menu_Base_Données")->menuAction()->isVisible());

    // Names take any character, values only the number keys.
    typeInto(w->Grid1, 1, 1, "Argile à silex");
    typeInto(w->Grid1, 2, 1, "Sable");
    typeInto(w->Grid1, 1, 4, "x4.5e3");
    QCOMPARE(cell(w->Grid1, 1, 1), QString("Argile à silex"));
    QCOMPARE(cell(w->Grid1, 1, 4), QString("4.5e3"));

    // HALIKO: the name, EM, alpha and qs; the arrows step over the hidden columns.
    // On its caption: the window is as wide as its table, its options wider than their captions.
    QTest::mouseClick(w->filterOptions[4], Qt::LeftButton, {}, QPoint(10, w->filterOptions[4]->height() / 2));
    QCOMPARE(w->Filtre_Module, 4);
    QVERIFY(w->filterOptions[4]->styleSheet().contains("192"));
    QVERIFY(w->filterOptions[0]->styleSheet().isEmpty());
    GridAdapter g(w->Grid1);
    g.setRow(1);
    g.setCol(1);
    QTest::keyClick(w->Grid1, Qt::Key_Right);
    QCOMPARE(g.Col(), 4);
    QTest::keyClick(w->Grid1, Qt::Key_Right);
    QTest::keyClick(w->Grid1, Qt::Key_Right);
    QCOMPARE(g.Col(), 11);
    QTest::keyClick(w->Grid1, Qt::Key_Left);
    QCOMPARE(g.Col(), 5);
    for (int row : {1, 2}) {
      typeInto(w->Grid1, row, 5, ".5");
      typeInto(w->Grid1, row, 11, "40");
    }
    typeInto(w->Grid1, 2, 4, "12");
    w->Command2_Click();
    settle();
    QVERIFY(!Session::instance().isLoaded("Form22"));
    QVERIFY(!main_->menu("Menu_Base_Données")->menuAction()->isVisible());
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(projet().Base.Nb_Sols, 2);
    QCOMPARE(projet().Base.Noms_Sols[1], std::string("Argile à silex"));
    QCOMPARE(projet().Base.Caract_Sols[soildb::kPressuremeterModulus][1], std::string("4.5e3"));
    QCOMPARE(projet().Base.Caract_Sols[soildb::kSkinFriction][2], std::string("40"));

    // Saved with the project, read back by the opening.
    auto* commands = main_->findChild<ProjectCommands*>();
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands->Enregistrer_Projet_Sous());
    projet().Base.efface();
    QVERIFY(commands->openProject(path("Quai.gvx"), path("")));
    QCOMPARE(projet().Base.Nb_Sols, 2);
    QCOMPARE(projet().Base.Noms_Sols[1], std::string("Argile à silex"));
    QCOMPARE(projet().Base.Caract_Sols[soildb::kRheologicalCoefficient][2], std::string(".5"));
    main_->trigger("Base_caract");
    QCOMPARE(cell(form()->Grid1, 2, 11), QString("40"));
  }

  // The cell that takes the keys is shown, also when the window stands wider than the main
  // window's client area (the main window made smaller after it opened): Tab through every
  // column of a layer and on to the next layer's name, each cell in view as it takes the keys.
  void theCellTakingTheKeysIsAlwaysShown() {
    main_->showNormal();
    main_->resize(1500, 900);
    main_->trigger("Base_caract");
    Form22* w = form();
    QVERIFY(w);
    main_->resize(900, 700);
    QCoreApplication::processEvents();
    const QWidget* area = main_->mdiArea()->viewport();
    const QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
    const auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QVERIFY2(!room.contains(global(w->Grid1)), "the grid stands beyond its room");
    typeInto(w->Grid1, 1, 1, "Argile");
    typeInto(w->Grid1, 2, 1, "Sable");
    GridAdapter g(w->Grid1);
    g.setRow(1);
    g.setCol(1);
    w->Grid1->setFocus();
    const int colonnes = g.Cols() - 1;
    for (int k = 1; k <= colonnes; ++k) {
      QTest::keyClick(w->Grid1, Qt::Key_Tab);
      const QRect cellule(w->Grid1->viewport()->mapToGlobal(w->Grid1->visualRect(w->Grid1->currentIndex()).topLeft()),
                          w->Grid1->visualRect(w->Grid1->currentIndex()).size());
      QVERIFY2(room.contains(cellule) && global(w->Grid1->viewport()).contains(cellule),
               qPrintable(QString("row %1 column %2").arg(g.Row()).arg(g.Col())));
    }
    // On to the next layer's name, shown: what is typed there is seen.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 1);
    QCOMPARE(cell(w->Grid1, 2, 1), QString("Sable"));
  }

  void refusedGridsKeepTheDatabase() {
    struct Case {
      const char* what;
      QList<QPair<QPoint, QString>> cells;  // (row, col) -> text
      int filter;
      int message;
    };
    const QList<Case> cases = {
        {"a name after an empty row", {{{1, 1}, "A"}, {{3, 1}, "B"}}, 4, 97},
        {"Tous wants every value", {{{1, 1}, "A"}, {{1, 4}, "1"}}, 0, 98},
        {"names differing by blanks",
         {{{1, 1}, "A"}, {{2, 1}, " A "}, {{1, 2}, "1"}, {{1, 3}, ".3"}, {{2, 2}, "1"}, {{2, 3}, ".3"}},
         1,
         99},
    };
    addLayer(projet().Base, "Stored", {"1"});
    for (const Case& c : cases) {
      main_->trigger("Base_caract");
      Form22* w = form();
      for (int r = 1; r <= 3; ++r) GridAdapter(w->Grid1).setTextMatrix(r, 1, {});
      for (const auto& [at, text] : c.cells) GridAdapter(w->Grid1).setTextMatrix(at.x(), at.y(), text);
      w->choisitFiltre(c.filter);
      dialogs_->messages.clear();
      w->Command2_Click();
      settle();
      // One fault, one box: the modules left as they were is said in the fault's box.
      QCOMPARE(messages().size(), 1);
      QVERIFY(messages()[0].startsWith(err(c.message)));
      QVERIFY(messages()[0].endsWith("\n\n" + err(96)));
      QCOMPARE(dialogs_->messages.front().icon, MsgIcon::Critical);
      QVERIFY2(form() == w, c.what);  // the window stays open with the user's edits
      QCOMPARE(projet().Base.Nb_Sols, 1);
      QCOMPARE(projet().Base.Noms_Sols[1], std::string("Stored"));
      w->Command1_Click();  // "Quitter SANS Valider"
      settle();
      QVERIFY(!form());
    }
  }

  // Values in a row that no name counts are no layer: refused, with the grid and the row named
  // and the row's empty name made current (the cell that completes it), and the database stays
  // as it was.
  void valuesOutsideTheNamedRowsAreRefused() {
    addLayer(projet().Base, "Stored", {"1"});
    struct Case {
      const char* what;
      int filter;
      bool named;  // row 1 holds a whole layer of the filter
      int row, col;
      const char* text;
      int shownCol;  // the cell made current
    };
    const Case cases[] = {
        {"an unnamed row holding 1e, under an empty one", 7, true, 3, 4, "1e", 1},
        {"a value in a column the filter hides", 7, true, 2, 2, "5", 1},
        {"a value with no name at all", 0, false, 1, 6, "1500", 1},
    };
    for (const Case& c : cases) {
      main_->trigger("Base_caract");
      Form22* w = form();
      GridAdapter g(w->Grid1);
      for (int r = 1; r <= 3; ++r)
        for (int k = 1; k < g.Cols(); ++k) g.setTextMatrix(r, k, {});
      if (c.named) {
        g.setTextMatrix(1, 1, "Marne");
        g.setTextMatrix(1, 4, "8");
        g.setTextMatrix(1, 6, "1.2");
      }
      g.setTextMatrix(c.row, c.col, c.text);
      w->choisitFiltre(c.filter);
      dialogs_->messages.clear();
      QVERIFY2(!w->Valider(), c.what);
      QCOMPARE(messages().size(), 1);
      QCOMPARE(messages()[0],
               err(msg::kHorsCompte) + w->windowTitle() + err(msg::kHorsCompteLigne) + QString::number(c.row));
      QVERIFY2(w->Grid1->currentRow() == c.row && w->Grid1->currentColumn() == c.shownCol, c.what);
      QCOMPARE(projet().Base.Nb_Sols, 1);
      QCOMPARE(projet().Base.Noms_Sols[1], std::string("Stored"));
      w->Command1_Click();
      settle();
    }
  }

  // The refusal as the user meets it, with the program's own message box: "Valider" clicked,
  // the box's OK clicked, and the value typed at once lands in the faulty cell, with no second
  // box in the way.
  void typingRightAfterTheMessageGoesToTheCell() {
    Session::instance().setDialogs(std::make_unique<QtDialogServices>());
    main_->trigger("Base_caract");
    Form22* w = form();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    w->choisitFiltre(7);
    typeInto(w->Grid1, 1, 1, "Marne compacte");
    typeInto(w->Grid1, 1, 4, "8");
    QStringList boxes;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&boxes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      boxes << box->text();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start(20);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    answer.stop();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].contains("Marne compacte : "));
    QVERIFY(!QApplication::activeModalWidget());
    // The keys come after what the box's closing queued, as they would from the keyboard.
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, w->Grid1);
    QTest::keyClicks(focus, "0,03");
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(cell(w->Grid1, 1, 6), QString("0.03"));
    QCOMPARE(w->Grid1->currentRow(), 2);
  }

  // A click on a module filter changes the columns shown, not where the keys go: what is typed
  // next lands in the cell the grid shows selected, the layer's name when the filter hid the
  // column of the cell.
  void keysAfterAFilterGoToTheSelectedCell() {
    main_->trigger("Base_caract");
    Form22* w = form();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    const struct {
      const char* filter;
      int row, col;  // the cell clicked
      const char* typed;
      int landsIn;  // its column
    } cases[] = {
        {"Option5", 1, 4, "1000", 4},    // HALIKO shows EM
        {"Option8", 2, 2, "Marne", 1},   // TARVELO hides E
    };
    for (const auto& c : cases) {
      auto* tous = w->findChild<QRadioButton*>("Option1");
      QTest::mouseClick(tous, Qt::LeftButton, {}, QPoint(tous->height() / 2, tous->height() / 2));
      const QRect at = w->Grid1->visualRect(w->Grid1->model()->index(c.row, c.col));
      QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, at.center());
      auto* filter = w->findChild<QRadioButton*>(c.filter);
      QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(filter->height() / 2, filter->height() / 2));
      QVERIFY2(filter->isChecked(), c.filter);
      QWidget* focus = QApplication::focusWidget();
      QCOMPARE(focus, w->Grid1);
      QCOMPARE(w->Grid1->currentColumn(), c.landsIn);
      QTest::keyClicks(focus, c.typed);
      QTest::keyClick(focus, Qt::Key_Return);
      QCOMPARE(cell(w->Grid1, c.row, c.landsIn), QString(c.typed));
    }
  }

  // The window opened takes the keys in its grid, not on its first filter option, whether it
  // opens or is brought back; Escape closes it as "Quitter SANS Valider" does.
  void keysGoToTheGridAndEscapeCloses() {
    for (int pass = 0; pass < 2; ++pass) {
      main_->trigger("Base_caract");
      Form22* w = form();
      QVERIFY(w);
      main_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(main_));
      if (pass == 1) {
        // Brought back with a filter option holding the focus.
        w->findChild<QRadioButton*>("Option1")->setFocus();
        main_->trigger("Base_caract");
      }
      QWidget* focus = QApplication::focusWidget();
      QCOMPARE(focus, w->Grid1);
      QTest::keyClicks(focus, "Marne");
      QTest::keyClick(focus, Qt::Key_Return);
      QCOMPARE(cell(w->Grid1, 1, 1), QString("Marne"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      settle();
      QVERIFY(!form());
      QCOMPARE(projet().Base.Nb_Sols, 0);  // closed without validating
    }
  }

  void missingTemplateIsReportedOnceAndTheGridStillValidates() {
    cleanup();
    start(false);
    main_->trigger("Base_caract");
    Form22* w = form();
    QCOMPARE(dialogs_->messages.size(), size_t{1});
    QVERIFY(dialogs_->messages.front().text.contains("base.txt"));
    QCOMPARE(cell(w->Grid1, 0, 1), QString());
    w->choisitFiltre(7);
    typeInto(w->Grid1, 1, 1, "Marne");
    typeInto(w->Grid1, 1, 4, "8");
    typeInto(w->Grid1, 1, 6, "1.2");
    QVERIFY(w->Valider());
    QCOMPARE(dialogs_->messages.size(), size_t{1});
    QCOMPARE(projet().Base.Nb_Sols, 1);
  }

  void importReplacesTheGridWholeAndCancelRestores() {
    addLayer(projet().Base, "Stored", {"1"});
    main_->trigger("Base_caract");
    Form22* w = form();
    for (int r = 1; r <= 5; ++r) GridAdapter(w->Grid1).setTextMatrix(r, 1, QString("typed %1").arg(r));
    GridAdapter(w->Grid1).setTextMatrix(5, 2, "9");

    // A cancelled dialog: nothing changes, nothing is said.
    main_->trigger("Importer_Base");
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(cell(w->Grid1, 5, 1), QString("typed 5"));
    QVERIFY(dialogs_->fileFilters.back().endsWith(" (*.gvb)|*.gvb|"));

    const QString file = path("trois.gvb");
    QVERIFY(!writeFileBytes(file.toStdString(), *readFileBytes(std::string(GELVA_FIXTURES) + "/soildb/base_trois_couches.gvb", nullptr)));
    dialogs_->files.push_back(file);
    main_->trigger("Importer_Base");
    QCOMPARE(messages(), QStringList({QString::fromUtf8(soildb::kAvertissementUnitesImport),
                                      QString::fromUtf8(soildb::kInformationImport)}));
    QCOMPARE(cell(w->Grid1, 2, 1), QString("Sable compacté"));
    QCOMPARE(cell(w->Grid1, 2, 2), QString("3E+04"));
    QCOMPARE(cell(w->Grid1, 3, 2), QString());
    // The rows after the file's layers hold nothing of the grid shown before.
    QCOMPARE(cell(w->Grid1, 4, 1), QString());
    QCOMPARE(cell(w->Grid1, 5, 1), QString());
    QCOMPARE(cell(w->Grid1, 5, 2), QString());
    QCOMPARE(projet().Base.Noms_Sols[1], std::string("Stored"));
    QCOMPARE(projet().Unites_Projet, 1000);

    QTest::mouseClick(w->Command4, Qt::LeftButton);  // "Annuler"
    QCOMPARE(cell(w->Grid1, 1, 1), QString("Stored"));
    QCOMPARE(cell(w->Grid1, 2, 1), QString());
  }

  // A file that reads only in part fills nothing: the grid stays exactly as it was, and a
  // "Valider" then stores the grid the user had.
  void importOfADamagedFileChangesNothing() {
    const std::string trois = *readFileBytes(std::string(GELVA_FIXTURES) + "/soildb/base_trois_couches.gvb", nullptr);
    const std::vector<std::string> lignes = TextReader::splitLines(trois);
    struct Case {
      const char* what;
      std::string bytes;
    };
    const Case cases[] = {
        {"no count", "BASE\r\nnot a count\r\n"},
        // The header, the unit and the first layer: the file ends before layer 2.
        {"ends before layer 2", lignes[0] + "\r\n" + lignes[1] + "\r\n" + lignes[2] + "\r\n" + lignes[3] + "\r\n"},
    };
    for (const Case& c : cases) {
      cleanup();
      init();
      main_->trigger("Base_caract");
      Form22* w = form();
      GridAdapter(w->Grid1).setTextMatrix(1, 1, "typed");
      GridAdapter(w->Grid1).setTextMatrix(2, 1, "second");
      std::vector<QStringList> avant;
      for (int r = 0; r < w->Grid1->rowCount(); ++r) {
        QStringList ligne;
        for (int col = 0; col < w->Grid1->columnCount(); ++col) ligne << cell(w->Grid1, r, col);
        avant.push_back(ligne);
      }
      const QString file = path("bad.gvb");
      QVERIFY(!writeFileBytes(file.toStdString(), c.bytes));
      dialogs_->files.push_back(file);
      main_->trigger("Importer_Base");
      QCOMPARE(dialogs_->messages.size(), size_t{1});
      QCOMPARE(dialogs_->messages.front().icon, MsgIcon::Critical);
      QVERIFY2(dialogs_->messages.front().text.contains("bad.gvb"), c.what);
      for (int r = 0; r < w->Grid1->rowCount(); ++r)
        for (int col = 0; col < w->Grid1->columnCount(); ++col)
          QVERIFY2(cell(w->Grid1, r, col) == avant[static_cast<size_t>(r)][col], c.what);
    }
  }

  // An empty value the check refuses is named by its layer and its column.
  void anEmptyValueIsNamed() {
    main_->trigger("Base_caract");
    Form22* w = form();
    w->choisitFiltre(7);
    typeInto(w->Grid1, 1, 1, "Marne");
    typeInto(w->Grid1, 1, 4, "8");
    typeInto(w->Grid1, 1, 6, "1.2");
    typeInto(w->Grid1, 2, 1, "Craie");
    typeInto(w->Grid1, 2, 4, "9");
    dialogs_->messages.clear();
    w->Command2->setFocus();
    QVERIFY(!w->Valider());
    QCOMPARE(messages().size(), 1);
    const QString heading = cell(w->Grid1, 0, 6).simplified();
    QCOMPARE(messages()[0], err(98) + "\nCraie : " + (heading.isEmpty() ? QString("6") : heading));
    QCOMPARE(w->Grid1->currentRow(), 2);
    QCOMPARE(w->Grid1->currentColumn(), 6);
    // The faulty cell takes the keys at once, whatever had the focus when "Valider" was pressed.
    QCOMPARE(w->window()->focusWidget(), w->Grid1);
    typeText(w->window()->focusWidget(), "1,5");
    QCOMPARE(cell(w->Grid1, 2, 6), QString("1.5"));
  }

  void exportWritesTheStoredDatabase() {
    addLayer(projet().Base, "Stored", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    main_->trigger("Base_caract");
    Form22* w = form();

    // Never saved: message 156 and no dialog.
    main_->trigger("Enregistrer_Base");
    QCOMPARE(messages(), QStringList({err(156)}));
    QVERIFY(dialogs_->initialPaths.isEmpty());

    projet().setPath(path("Quai.gvx").toStdString());
    dialogs_->messages.clear();
    main_->trigger("Enregistrer_Base");  // cancelled
    QCOMPARE(dialogs_->initialPaths.back(), path("Quai.gvb"));
    QVERIFY(!fs::exists(path("Quai.gvb").toStdString()));
    QVERIFY(dialogs_->messages.empty());

    // A refused grid writes no file.
    GridAdapter(w->Grid1).setTextMatrix(3, 1, "gap");
    dialogs_->files.push_back(path("Export.gvb"));
    main_->trigger("Enregistrer_Base");
    QCOMPARE(messages(), QStringList({err(97)}));
    QVERIFY(!fs::exists(path("Export.gvb").toStdString()));

    GridAdapter(w->Grid1).setTextMatrix(3, 1, {});
    GridAdapter(w->Grid1).setTextMatrix(1, 13, "99");
    dialogs_->files.push_back(path("Export.gvb"));
    main_->trigger("Enregistrer_Base");
    soildb::BaseSols read;
    int unites = 0;
    QVERIFY(soildb::Lit_Base(path("Export.gvb").toStdString(), read, unites).complete);
    QCOMPARE(read.Nb_Sols, 1);
    QCOMPARE(read.Caract_Sols[12][1], std::string("99"));
    QCOMPARE(unites, 1000);

    // A name typed without its extension is written with it, as the module files are; a file of
    // that name is asked about (No, the default, leaves its bytes; Yes replaces them).
    GridAdapter(w->Grid1).setTextMatrix(1, 13, "77");
    dialogs_->files.push_back(path("export1"));
    dialogs_->messages.clear();
    main_->trigger("Enregistrer_Base");
    QVERIFY(dialogs_->messages.empty());
    QVERIFY(!fs::exists(path("export1").toStdString()));
    const std::string first = *readFileBytes(path("export1.gvb").toStdString(), nullptr);
    GridAdapter(w->Grid1).setTextMatrix(1, 13, "78");
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs_->files.push_back(path("export1"));
      dialogs_->answers = {answer};
      dialogs_->messages.clear();
      main_->trigger("Enregistrer_Base");
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY(dialogs_->messages[0].text.startsWith(path("export1.gvb")));
      QVERIFY(dialogs_->messages[0].text.contains(err(msg::kFichierExiste)));
      QCOMPARE(dialogs_->messages[0].defaultButton, std::optional(MsgAnswer::No));
      const std::string now = *readFileBytes(path("export1.gvb").toStdString(), nullptr);
      QCOMPARE(now == first, answer == MsgAnswer::No);
    }
    QVERIFY(soildb::Lit_Base(path("export1.gvb").toStdString(), read, unites).complete);
    QCOMPARE(read.Caract_Sols[12][1], std::string("78"));
    // Typed with the extension in capitals: written under that name.
    dialogs_->files.push_back(path("Export2.GVB"));
    main_->trigger("Enregistrer_Base");
    QVERIFY(fs::exists(path("Export2.GVB").toStdString()));
    QVERIFY(!fs::exists(path("Export2.GVB.gvb").toStdString()));
  }

  // A project whose database stands under another case of letters (QUAI.GVB, as copied from
  // another system) is offered that file by the export, and the export onto it, by the name
  // proposed or typed in another case, is the export onto the project's own database: the
  // replacement is asked, then the window's edits; only that file changes, no second file is
  // written beside it, and the next opening reads what the project stored.
  void exportOntoItsOwnDatabaseInAnyCase_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("replace");
    QTest::addColumn<int>("window");
    const struct {
      const char* name;
      const char* database;
      const char* typed;  // empty: the name proposed is kept
    } names[] = {
        {"Quai.gvb, proposed", "Quai.gvb", ""},
        {"QUAI.GVB, proposed", "QUAI.GVB", ""},
        {"QUAI.GVB, Quai.gvb typed", "QUAI.GVB", "Quai.gvb"},
        {"QUAI.GVB, quai typed", "QUAI.GVB", "quai"},
        {"Quai.Gvb, QUAI.gvb typed", "Quai.Gvb", "QUAI.gvb"},
    };
    const struct {
      const char* name;
      MsgAnswer replace, window;
    } answers[] = {
        {"Non", MsgAnswer::No, MsgAnswer::Yes},
        {"Oui, Oui", MsgAnswer::Yes, MsgAnswer::Yes},
        {"Oui, Non", MsgAnswer::Yes, MsgAnswer::No},
        {"Oui, Annuler", MsgAnswer::Yes, MsgAnswer::Cancel},
    };
    for (const auto& n : names)
      for (const auto& a : answers)
        QTest::newRow((std::string(n.name) + " | " + a.name).c_str())
            << QString(n.database) << QString(n.typed) << int(a.replace) << int(a.window);
  }
  void exportOntoItsOwnDatabaseInAnyCase() {
    QFETCH(QString, database);
    QFETCH(QString, typed);
    QFETCH(int, replace);
    QFETCH(int, window);
    addLayer(projet().Base, "Marne", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    if (database != "Quai.gvb") fs::rename(path("Quai.gvb").toStdString(), path(database).toStdString());
    auto* commands = main_->findChild<ProjectCommands*>();
    QVERIFY(commands->openProject(path("Quai.gvx"), path("")));
    QVERIFY(gelva::testing::clickMenuEntry(main_, "Base_caract"));
    Form22* w = form();
    QVERIFY(w);
    typeInto(w->Grid1, 1, 13, "77");  // typed, not stored
    const auto folder = [this] {
      std::map<std::string, std::string> files;
      for (const auto& e : fs::directory_iterator(path("").toStdString()))
        files[e.path().filename().string()] = *readFileBytes(e.path(), nullptr);
      return files;
    };
    auto before = folder();

    dialogs_->messages.clear();
    dialogs_->files.push_back(path(typed.isEmpty() ? database : typed));
    dialogs_->answers = {MsgAnswer(replace), MsgAnswer(window)};
    QVERIFY(gelva::testing::clickMenuEntry(main_, "Enregistrer_Base"));
    settle();
    QCOMPARE(dialogs_->initialPaths.back(), path(database));
    // The replacement is asked about the project's own file, by its name as it stands.
    QVERIFY(!dialogs_->messages.empty());
    QCOMPARE(dialogs_->messages[0].text, path(database) + "\n\n" + err(msg::kFichierExiste));
    // Non writes what the project stored, the bytes the file already holds.
    const bool stored = MsgAnswer(replace) == MsgAnswer::Yes && MsgAnswer(window) == MsgAnswer::Yes;
    QCOMPARE(dialogs_->messages.size(), size_t(MsgAnswer(replace) == MsgAnswer::Yes ? 2 : 1));
    auto after = folder();
    QCOMPARE(after.size(), before.size());  // nothing written beside it
    soildb::BaseSols read;
    int unites = 0;
    QVERIFY(soildb::Lit_Base(path(database).toStdString(), read, unites).complete);
    QCOMPARE(read.Caract_Sols[12][1], std::string(stored ? "77" : "12"));
    QCOMPARE(after[database.toStdString()] != before[database.toStdString()], stored);
    after[database.toStdString()] = before[database.toStdString()];
    QVERIFY(after == before);

    // Opened again, its work left unsaved: what the project stored, from its own file.
    dialogs_->messages.clear();
    dialogs_->answers = {MsgAnswer::No};  // not saved first, when asked
    QVERIFY(commands->openProject(path("Quai.gvx"), path("")));
    QCOMPARE(projet().Fichier_Base, path(database).toStdString());
    QCOMPARE(projet().Base.Caract_Sols[12][1], std::string(stored ? "77" : "12"));
  }

  // The database exported onto the project's own database file is this copy's writing: the
  // project's next save asks nothing about it and writes both files. A database file another
  // program wrote since is still asked about.
  void exportOntoTheProjectsDatabaseIsNoOtherProgramsChange() {
    addLayer(projet().Base, "Marne", {"40000", "0.3", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    projet().Base.Caract_Sols[1][1] = "45000";  // stored since the save: the export writes it
    main_->trigger("Base_caract");
    dialogs_->files.push_back(path("Quai.gvb"));
    dialogs_->answers = {MsgAnswer::Yes};  // the file is there: replaced
    dialogs_->messages.clear();
    main_->trigger("Enregistrer_Base");
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.contains(err(msg::kFichierExiste)));
    projet().Commentaire1 = "repris";
    dialogs_->messages.clear();
    main_->trigger("Enregistrer_Projet");
    QCOMPARE(messages(), QStringList());
    QVERIFY(readFileBytes(path("Quai.gvx").toStdString(), nullptr)->find("repris") != std::string::npos);
    soildb::BaseSols read;
    int unites = 0;
    QVERIFY(soildb::Lit_Base(path("Quai.gvb").toStdString(), read, unites).complete);
    QCOMPARE(read.Caract_Sols[1][1], std::string("45000"));

    // Written by another program since: asked, and No writes neither file.
    QVERIFY(!writeFileBytes(path("Quai.gvb").toStdString(), *readFileBytes(path("Quai.gvb").toStdString(), nullptr) + "\r\n"));
    const std::string before = *readFileBytes(path("Quai.gvx").toStdString(), nullptr);
    projet().Commentaire1 = "encore";
    dialogs_->answers = {MsgAnswer::No};
    main_->trigger("Enregistrer_Projet");
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.contains(err(msg::kModifieAilleurs)));
    QCOMPARE(*readFileBytes(path("Quai.gvx").toStdString(), nullptr), before);
  }

  // The unit is the title dialog's: kPa chosen there for a project read in MN while the database
  // window is open stays when the database is validated, by its button or by Oui to the
  // question before a save, and is the one its file is written with.
  void aUnitChosenInTheTitleDialogStays_data() {
    QTest::addColumn<bool>("bySave");
    QTest::newRow("Valider et Mettre à jour") << false;
    QTest::newRow("Oui before a save") << true;
  }
  void aUnitChosenInTheTitleDialogStays() {
    QFETCH(bool, bySave);
    projet().Unites_Projet = 1;
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    main_->trigger("Base_caract");
    QVERIFY(form()->Option9->isChecked());
    main_->trigger("Titre_et_commentaires");
    Form30* title = Session::instance().windowAs<Form30>("Form30");
    QVERIFY(title);
    QTest::mouseClick(title->Option(2), Qt::LeftButton);
    QTest::mouseClick(title->Command(1), Qt::LeftButton);
    settle();
    QCOMPARE(projet().Unites_Projet, 1000);
    // A layer typed: the database window holds edits.
    typeInto(form()->Grid1, 1, 1, "Argile");
    for (int c = 2; c < soildb::kColonnesGrilleBase; ++c) typeInto(form()->Grid1, 1, c, "1");
    dialogs_->messages.clear();
    if (bySave) {
      dialogs_->answers = {MsgAnswer::Yes};
      main_->trigger("Enregistrer_Projet");
      QCOMPARE(int(dialogs_->messages.size()), 1);  // the question about the database window
    } else {
      QTest::mouseClick(form()->Command2, Qt::LeftButton);
      QVERIFY(dialogs_->messages.empty());
      main_->trigger("Enregistrer_Projet");
    }
    QCOMPARE(projet().Base.Nb_Sols, 1);
    QCOMPARE(projet().Unites_Projet, 1000);
    soildb::BaseSols read;
    int unites = 0;
    QVERIFY(soildb::Lit_Base(path("Quai.gvb").toStdString(), read, unites).complete);
    QCOMPARE(read.Nb_Sols, 1);
    QCOMPARE(unites, 1000);
  }

  void updatePushesTheLayersIntoTheOpenModuleGrids() {
    addLayer(projet().Base, "Argile", {"1", "2", "5000", "4", "5", "6", "7", "8", "9", "40", "11", "12"});
    addLayer(projet().Base, "Sable", {"1", "2", "8000", "4", "5", "6", "7", "8", "9", "80", "11", "12"});
    auto haliko = registerGrid(soildb::kHaliko, 3);
    GridAdapter h(haliko.get());
    for (int r = 1; r <= 3; ++r) {
      h.setTextMatrix(r, 1, "old");
      h.setTextMatrix(r, 4, "old");
    }
    // The rows carry their links, as the window's fill leaves them.
    GridAdapterTexts rows(h);
    soildb::porteLien(rows, 1, 2);
    soildb::porteLien(rows, 2, 0);
    soildb::porteLien(rows, 3, 2);
    main_->trigger("Base_caract");
    Form22* w = form();
    // Sable goes, its whole row emptied (its values alone would be refused): the module's third
    // row keeps its values.
    for (int c = 1; c < soildb::kColonnesGrilleBase; ++c) GridAdapter(w->Grid1).setTextMatrix(2, c, {});
    w->Command2_Click();
    settle();
    QVERIFY(!form());
    QCOMPARE(h.TextMatrix(1, 1), QString("Couche indépendante"));
    QCOMPARE(h.TextMatrix(1, 4), QString("old"));
    QCOMPARE(soildb::lienPorte(rows, 1), 0);
    QCOMPARE(h.TextMatrix(2, 1), QString("Couche indépendante"));

    // A row named after a layer is linked to it: the update brings the layer's new values where
    // the row held its old ones; a value of the row's own stays, for the module's validation to
    // ask about.
    h.setTextMatrix(3, 1, "Argile");
    h.setTextMatrix(3, 4, "5000");
    h.setTextMatrix(3, 5, "own");
    main_->trigger("Base_caract");
    GridAdapter(form()->Grid1).setTextMatrix(1, 4, "5500");
    GridAdapter(form()->Grid1).setTextMatrix(1, 11, "45");
    form()->Command2_Click();
    QCOMPARE(h.TextMatrix(3, 1), QString("Argile"));
    QCOMPARE(h.TextMatrix(3, 4), QString("5500"));
    QCOMPARE(h.TextMatrix(3, 5), QString("own"));
  }

  void printsTheCheckedDatabaseAndReportsPrinterFailures() {
    Session& s = Session::instance();
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    addLayer(projet().Base, "Stored", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    main_->trigger("Base_caract");
    Form22* w = form();

    // A refused grid prints nothing.
    GridAdapter(w->Grid1).setTextMatrix(3, 1, "gap");
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    QCOMPARE(messages(), QStringList({err(97)}));
    QVERIFY(!fs::exists(path("base.pdf").toStdString()));

    GridAdapter(w->Grid1).setTextMatrix(3, 1, {});
    dialogs_->messages.clear();
    dialogs_->files.push_back(path("base.pdf"));
    main_->trigger("Imprimer_Base");
    QVERIFY(dialogs_->messages.empty());
    QVERIFY(fs::file_size(path("base.pdf").toStdString()) > 0);

    // A PDF file that cannot be written is reported, not passed over.
    dialogs_->files.push_back(path("absent/base.pdf"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), size_t{1});
    QCOMPARE(dialogs_->messages.front().icon, MsgIcon::Critical);
    QVERIFY(dialogs_->messages.front().text.contains(err(166)));
  }

  void completionsAndQsAssistantWorkOnTheGrid() {
    main_->trigger("Base_caract");
    Form22* w = form();
    GridAdapter g(w->Grid1);
    g.setTextMatrix(3, 4, "30000");
    g.setTextMatrix(3, 5, "0.5");
    g.setTextMatrix(4, 2, "1E+04");
    g.setTextMatrix(4, 5, "0.5");
    main_->trigger("CompE");
    main_->trigger("CompEm");
    QCOMPARE(g.TextMatrix(3, 2), QString("6.00E+04"));
    QCOMPARE(g.TextMatrix(4, 4), QString("5.00E+03"));

    QStringList opened;  // "row:pl" of each opening
    Session& s = Session::instance();
    s.soilDatabase().assistantQs = [&](int, QTableWidget*, int row, int, int, const QString& pl) {
      opened.append(QString("%1:%2").arg(row).arg(pl));
    };
    g.setTextMatrix(3, 6, " 1.8 ");
    g.setRow(3);
    g.setCol(2);
    main_->trigger("Assistant_qs");
    QCOMPARE(g.Col(), 6);
    emit w->Grid1->cellDoubleClicked(3, 11);
    QCOMPARE(opened, QStringList({"3:1.8", "3:1.8"}));

    // A name opens the cell editor on its untrimmed text; an empty name cell opens nothing.
    g.setTextMatrix(1, 1, " Argile ");
    emit w->Grid1->cellDoubleClicked(2, 1);
    QVERIFY(!s.isLoaded("Form42"));
    emit w->Grid1->cellDoubleClicked(1, 1);
    auto* editor = s.windowAs<Form42>("Form42");
    QVERIFY(editor);
    QCOMPARE(editor->Text1->text(), QString(" Argile "));
    editor->Text1->setText("Argile grise ");
    editor->Command1_Click();
    QCOMPARE(g.TextMatrix(1, 1), QString("Argile grise"));
  }

  void popUpMenuOffersNoInsertionHere() {
    main_->trigger("Base_caract");
    Form22* w = form();
    QMenu* flottant = main_->findChild<QMenu*>("Flottant");
    QVERIFY(flottant);
    const QRect r = w->Grid1->visualRect(w->Grid1->model()->index(2, 2));
    QTest::mouseClick(w->Grid1->viewport(), Qt::RightButton, {}, r.center());
    QTRY_VERIFY(flottant->isVisible());
    QVERIFY(!flottant->findChild<QAction*>("Insérer")->isEnabled());
    QVERIFY(flottant->findChild<QAction*>("Copier")->isEnabled());
    flottant->hide();
    QVERIFY(flottant->findChild<QAction*>("Insérer")->isEnabled());
  }

  void chooserWritesTheChosenLayerIntoTheCallingRow() {
    addLayer(projet().Base, "Argile", {"2", ".3"});
    auto sartovine = registerGrid(soildb::kSartovine, 2);
    GridAdapter m(sartovine.get());
    m.setTextMatrix(2, 3, "old");
    m.setTextMatrix(2, 4, "old");
    Form39* chooser = ouvreChoixCouche(soildb::kSartovine, sartovine.get(), 2, 1);
    QCOMPARE(chooser->windowTitle(), Session::instance().TabTXT(105));
    QCOMPARE(chooser->Combo1->count(), 2);
    QCOMPARE(chooser->Combo1->currentIndex(), 0);
    QCOMPARE(chooser->Combo1->itemText(0), QString("Couche indépendante"));

    // The database grows while the chooser is open: bringing it forward shows the new list.
    addLayer(projet().Base, "Sable", {"", ".25"});
    chooser = ouvreChoixCouche(soildb::kSartovine, sartovine.get(), 2, 1);
    QCOMPARE(chooser->Combo1->count(), 3);
    chooser->Combo1->setCurrentIndex(2);
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    settle();
    QVERIFY(!Form39::loaded());
    QCOMPARE(m.TextMatrix(2, 1), QString("Sable"));
    QCOMPARE(m.TextMatrix(2, 3), QString());
    QCOMPARE(m.TextMatrix(2, 4), QString(".25"));

    // The database changes under the open list: "Valider" writes nothing and shows the new list.
    chooser = ouvreChoixCouche(soildb::kSartovine, sartovine.get(), 1, 1);
    chooser->Combo1->setCurrentIndex(1);
    projet().Base.Noms_Sols[1] = "Argile grise";
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(Form39::loaded(), chooser);
    QCOMPARE(m.TextMatrix(1, 1), QString());
    QCOMPARE(chooser->Combo1->itemText(1), QString("Argile grise"));
    QCOMPARE(chooser->Combo1->currentIndex(), 0);

    // The calling window closed meanwhile: said, nothing is written, nothing breaks.
    chooser = ouvreChoixCouche(soildb::kSartovine, sartovine.get(), 1, 1);
    chooser->Combo1->setCurrentIndex(1);
    sartovine.reset();
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(dialogs_->messages.back().text, Session::instance().TabERR(msg::kCibleFermee));
    QCOMPARE(Form39::loaded(), chooser);

    // JORAVEN opens a fresh chooser, whatever was selected in the open one.
    auto joraven = registerGrid(soildb::kJoraven, 1);
    chooser = ouvreChoixCouche(soildb::kJoraven, joraven.get(), 1, 1);
    chooser->Combo1->setCurrentIndex(1);
    Form39* again = ouvreChoixCouche(soildb::kJoraven, joraven.get(), 1, 1);
    settle();
    QCOMPARE(again->Combo1->currentIndex(), 0);
    QTest::mouseClick(again->Command1, Qt::LeftButton);
    QCOMPARE(GridAdapter(joraven.get()).TextMatrix(1, 9), QString("0"));
  }

  void coherenceDialogAsksAndRemembers() {
    // The dialog: row number, preselected option, no way out but its button.
    Session::instance().soilDatabase().Choix_Coherence = 2;
    Form52 dialog(7, 2, nullptr);
    QCOMPARE(dialog.windowTitle(), Session::instance().TabTXT(157));
    QCOMPARE(dialog.Label3->text(), QString("7"));
    QCOMPARE(dialog.choice(), 2);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.Option[2]->setChecked(true);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.choice(), 3);

    // The shared check: two rows on one layer, choice 3 for the first makes the second differ;
    // the open database window shows the changed layer and keeps what was typed elsewhere.
    Session& s = Session::instance();
    s.soilDatabase().Choix_Coherence = 1;
    addLayer(projet().Base, "Argile", {"2", ".3"});
    addLayer(projet().Base, "Sable", {"4", ".3"});
    auto sartovine = registerGrid(soildb::kSartovine, 2);
    GridAdapter m(sartovine.get());
    const char* rows[][3] = {{"Argile", "7", ".3"}, {"Argile", "2", ".3"}};
    for (int r = 1; r <= 2; ++r)
      for (int c = 0; c < 3; ++c) m.setTextMatrix(r, c == 0 ? 1 : c + 2, rows[r - 1][c]);
    main_->trigger("Base_caract");
    GridAdapter(form()->Grid1).setTextMatrix(2, 2, "typed");
    auto question = std::make_unique<ScriptedCoherence>();
    ScriptedCoherence* scripted = question.get();
    scripted->answers = {3, 2};
    s.soilDatabase().setCoherenceQuestion(std::move(question));
    Controle_Coherence(soildb::kSartovine, 2);
    QCOMPARE(scripted->asked, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}}));
    QCOMPARE(s.soilDatabase().Choix_Coherence, int16_t{2});
    QCOMPARE(s.Module_Courant, int{soildb::kSartovine});
    QCOMPARE(projet().Base.Caract_Sols[soildb::kYoungModulus][1], std::string("7"));
    QCOMPARE(m.TextMatrix(2, 3), QString("7"));
    QCOMPARE(cell(form()->Grid1, 1, 2), QString("7"));
    QCOMPARE(cell(form()->Grid1, 2, 2), QString("typed"));
  }
};

QTEST_MAIN(Form22Test)
#include "form22_uitest.moc"
