// What belongs to a grid row goes with the row: a dialog opened on a row writes into that row
// wherever an insert moved it, or says it is gone; a module row's database link follows the row
// through the module's grid edits and follows its layer through the database window's; the
// database export and print leave the project's database alone; links that do not hold when a
// project is read are named.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/ui/database_changes.h"
#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "base/file_io.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form45.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/form32.h"
#include "calc/quendra/ui/form33.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form50.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "soildb/fichier_base.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form39.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace msg = gelva::testing::msg;

namespace {

QString cell(QTableWidget* g, int row, int col) { return GridAdapter(g).TextMatrix(row, col); }

// The tab pages holding `w` brought to the front, so that it takes the mouse.
using gelva::testing::gestes::clique;
using gelva::testing::gestes::doubleClique;

void fillRow(QTableWidget* g, int row, const QStringList& cells) {
  for (int c = 0; c < cells.size(); ++c) GridAdapter(g).setTextMatrix(row, c + 1, cells[c]);
}

template <typename W>
W* topLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
  return nullptr;
}

bool shown(const ProgramBench& b, int message) {
  const QString text = b.s().TabERR(message);
  for (const auto& m : b.dialogs->messages)
    if (m.text.contains(text)) return true;
  return false;
}

// The project saved as Quai.gvx and opened again: the links of WINDAXEL's first rows as the
// files hold them.
std::vector<int> windaxelLinksOnDisk(ProgramBench& b, int rows) {
  b.saveAs("Quai.gvx");
  b.dialogs->files.push_back(QString::fromStdString(b.project("Quai.gvx").string()));
  b.main->trigger("Ouvrir_Projet");
  const auto& links = b.s().projet.Base.Ref_Sols[soildb::kWindaxel];
  return std::vector<int>(links.begin() + 1, links.begin() + 1 + rows);
}

// A dialog aimed at a cell: the window and its grid, the cell, what the row holds there
// before, and the answer that writes into it with the text written.
struct Dialogue {
  const char* name;
  std::function<QTableWidget*(ProgramBench&)> grid;  // shows the window with rows 1 and 2 filled
  int col;
  std::function<void()> answer;
  QString written;
};

}  // namespace

class RowsKeepTheirOwnTest : public QObject {
  Q_OBJECT

 private slots:
  // Each non-modal dialog opened on row 1; a row then inserted above it, or row 1 deleted,
  // before the answer: the answer goes to the row it was opened on, or is refused with a word.
  void aDialogWritesIntoItsRowOrSaysItIsGone_data() {
    QTest::addColumn<int>("dialogue");
    QTest::addColumn<bool>("deleted");
    const char* names[] = {"layer chooser", "kp assistant", "KFR chooser", "connection chooser"};
    for (int d = 0; d < 4; ++d)
      for (const bool deleted : {false, true})
        QTest::newRow((std::string(names[d]) + (deleted ? ", row deleted" : ", row inserted above")).c_str())
            << d << deleted;
  }
  void aDialogWritesIntoItsRowOrSaysItIsGone() {
    QFETCH(int, dialogue);
    QFETCH(bool, deleted);
    ProgramBench b;
    b.layers();
    const Dialogue dialogues[] = {
        {"layer chooser", [](ProgramBench& b) { return b.pile()->Grid1; }, 1,
         [] {
           Form39* w = Form39::loaded();
           QVERIFY(w);
           w->Combo1->setCurrentIndex(1);
           QTest::mouseClick(w->Command1, Qt::LeftButton);
         },
         "Argile limoneuse grise"},
        {"kp assistant", [](ProgramBench& b) { return b.pile()->Grid1; }, 5,
         [] {
           Form50* w = Form50::loaded();
           QVERIFY(w);
           QTest::mouseClick(w->Command3, Qt::LeftButton);
         },
         {}},
        {"KFR chooser",
         [](ProgramBench& b) {
           auto* w = b.show<Form16>("Afficher_Haliko", "Form16");
           fillRow(w->Grid1, 1, {"Argile limoneuse grise", "-4", "5", "4500", "40", "1"});
           fillRow(w->Grid1, 2, {"Sable et graviers", "-12", "8", "18000", "80", "2"});
           return w->Grid1;
         },
         6,
         [] {
           Form45* w = Form45::loaded();
           QVERIFY(w);
           QTest::mouseClick(w->Command3, Qt::LeftButton);
         },
         "-0.66"},
        {"connection chooser",
         [](ProgramBench& b) {
           auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
           fillRow(w->Grid1, 1, {"1", "0", "0", "0", "0", "1"});
           fillRow(w->Grid1, 2, {"2", "1", "0", "0", "0", "1"});
           return w->Grid1;
         },
         6,
         [] {
           auto* w = topLevel<Form33>("Form33");
           QVERIFY(w);
           QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
         },
         "0"},
    };
    const Dialogue& d = dialogues[dialogue];
    QTableWidget* grid = d.grid(b);
    QVERIFY(grid);
    const QString row2Before = cell(grid, 2, d.col);
    doubleClique(grid, 1, d.col);
    QString written = d.written;
    if (written.isEmpty()) written = Form50::loaded() ? Form50::loaded()->Label2->text() : QString();
    QVERIFY(!written.isEmpty());

    clique(grid, 1, 1);
    b.main->trigger(deleted ? "Supprimer" : "Insérer");
    QCOMPARE(cell(grid, 1, 1).isEmpty(), !deleted);
    b.dialogs->messages.clear();
    d.answer();

    if (deleted) {
      // Nothing written; the row that took row 1's place keeps what it held.
      QVERIFY(shown(b, msg::kLigneCibleSupprimee));
      QCOMPARE(cell(grid, 1, d.col), row2Before);
    } else {
      QVERIFY(b.dialogs->messages.empty());
      QCOMPARE(cell(grid, 2, d.col), written);
      QCOMPARE(cell(grid, 1, d.col), QString());
      QCOMPARE(cell(grid, 3, d.col), row2Before);
    }
  }

  // QUENDRA's connection and family choosers open together on different rows: each writes the
  // row it was opened on.
  void theQuendraChoosersEachKeepTheirRow() {
    ProgramBench b;
    auto* w = b.show<Form17>("Afficher_Quendra", "Form17");
    QVERIFY(w);
    for (int r = 1; r <= 5; ++r) {
      fillRow(w->Grid1, r, {QString::number(r), QString::number(r), "0", "0", "0", "1"});
      fillRow(w->Grid2, r, {QString::number(r), "0", "0", "1", "1", "1", "1", "1", "0"});
    }
    doubleClique(w->Grid1, 2, 6);
    doubleClique(w->Grid2, 5, 9);
    auto* liaison = topLevel<Form33>("Form33");
    QVERIFY(liaison);
    QTest::mouseClick(liaison->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(cell(w->Grid1, 2, 6), QString("0"));
    QCOMPARE(cell(w->Grid1, 5, 6), QString("1"));
    QCOMPARE(cell(w->Grid2, 5, 6), QString("1"));
    auto* famille = topLevel<Form32>("Form32");
    QVERIFY(famille);
    famille->Combo1->setCurrentText("A");
    QTest::mouseClick(famille->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(cell(w->Grid2, 5, 9), QString("A"));
    QCOMPARE(cell(w->Grid2, 2, 9), QString("0"));
    QCOMPARE(cell(w->Grid1, 2, 6), QString("0"));
  }

  // WINDAXEL validated with Argile and Sable; a row then inserted above (an independent layer
  // typed in it) or Argile's row deleted, not validated; Sable's pl* changed in the database and
  // "Valider et Mettre à jour": each layer takes its own values where its row now stands, the
  // typed layer keeps its own, nothing comes back; the links reach the disk so.
  void theDatabaseUpdateFollowsTheModuleRows_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("row inserted above") << false;
    QTest::newRow("Argile's row deleted") << true;
  }
  void theDatabaseUpdateFollowsTheModuleRows() {
    QFETCH(bool, deleted);
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = b.pile();
    QVERIFY(w && w->Valider() == 0);
    clique(w->Grid1, 1, 1);
    b.main->trigger(deleted ? "Supprimer" : "Insérer");
    if (!deleted) fillRow(w->Grid1, 1, {"Couche indépendante", "-1", "0.3", "15", "1"});

    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    GridAdapter(base->Grid1).setTextMatrix(2, 6, "2.7");
    QTest::mouseClick(base->Command2, Qt::LeftButton);

    const QStringList argile{"Argile limoneuse grise", "-4", "1.2", "40"}, sable{"Sable et graviers", "-15", "2.7", "80"},
        typed{"Couche indépendante", "-1", "0.3", "15"};
    const std::vector<QStringList> expected =
        deleted ? std::vector<QStringList>{sable, {"", "", "", ""}} : std::vector<QStringList>{typed, argile, sable};
    for (size_t r = 0; r < expected.size(); ++r)
      for (int c = 0; c < 4; ++c) QCOMPARE(cell(w->Grid1, int(r) + 1, c + 1), expected[r][c]);

    QVERIFY(w->Valider() == 0);
    QCOMPARE(windaxelLinksOnDisk(b, 3), deleted ? std::vector<int>({2, 0, 0}) : std::vector<int>({0, 1, 2}));
  }

  // In the database window, a layer put above Argile (the rows pasted one lower) or Argile's
  // row deleted: the module rows keep the layer they meant; a row whose layer is gone becomes
  // an independent layer with its own values, and is named.
  void moduleLinksFollowTheDatabaseRows_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Remblai put above Argile") << false;
    QTest::newRow("Argile deleted") << true;
  }
  void moduleLinksFollowTheDatabaseRows() {
    QFETCH(bool, deleted);
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = b.pile();
    QVERIFY(w && w->Valider() == 0);
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    if (deleted)
      gelva::testing::argileSupprimee(b, base);
    else
      gelva::testing::remblaiAuDessusDArgile(b, base);
    b.dialogs->messages.clear();
    QTest::mouseClick(base->Command2, Qt::LeftButton);

    QCOMPARE(shown(b, msg::kLiensRetires), deleted);
    QCOMPARE(cell(w->Grid1, 1, 1), deleted ? QString("Couche indépendante") : QString("Argile limoneuse grise"));
    QCOMPARE(cell(w->Grid1, 1, 3), QString("1.2"));
    QCOMPARE(cell(w->Grid1, 1, 4), QString("40"));
    QCOMPARE(cell(w->Grid1, 2, 1), QString("Sable et graviers"));
    QCOMPARE(cell(w->Grid1, 2, 3), QString("2.5"));

    QVERIFY(w->Valider() == 0);
    QCOMPARE(windaxelLinksOnDisk(b, 2), deleted ? std::vector<int>({0, 1}) : std::vector<int>({2, 3}));
  }

  // A value typed in the database window, then exported onto an existing file or printed: the
  // file (Oui) or the page takes what the window shows; the project's database stays as it was
  // stored, the window keeps its edit; Non changes nothing at all.
  void exportAndPrintLeaveTheProjectsDatabase_data() {
    QTest::addColumn<int>("way");  // 0 export Non, 1 export Oui, 2 print
    QTest::newRow("export, Non to replace") << 0;
    QTest::newRow("export, Oui to replace") << 1;
    QTest::newRow("print") << 2;
  }
  void exportAndPrintLeaveTheProjectsDatabase() {
    QFETCH(int, way);
    ProgramBench b;
    b.layers();
    b.saveAs("Quai.gvx");
    const std::string exported = b.project("Export.gvb").string();
    ScratchProgramFolder::writeAt(exported, "old\r\n");
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    GridAdapter(base->Grid1).setTextMatrix(1, 2, "45000");
    b.dialogs->messages.clear();
    if (way == 2) {
      b.dialogs->files.push_back(QString::fromStdString(b.project("base.pdf").string()));
      QTest::mouseClick(base->Command3, Qt::LeftButton);
      QVERIFY(std::filesystem::file_size(b.project("base.pdf")) > 0);
    } else {
      b.dialogs->files.push_back(QString::fromStdString(exported));
      b.dialogs->answers = {way == 1 ? MsgAnswer::Yes : MsgAnswer::No};
      b.main->trigger("Enregistrer_Base");
      QCOMPARE(b.dialogs->messages.size(), size_t(1));
      const std::string bytes = *readFileBytes(exported, nullptr);
      QCOMPARE(bytes == "old\r\n", way == 0);
      if (way == 1) QVERIFY(bytes.find("45000") != std::string::npos);
    }
    QCOMPARE(b.s().projet.Base.Caract_Sols[soildb::kYoungModulus][1], std::string("5000"));
    QVERIFY(base->pending());
    QCOMPARE(cell(base->Grid1, 1, 2), QString("45000"));
  }

  // The project's database file replaced by one that lacks Sable and gives Argile another
  // pl*: the opening names WINDAXEL's rows whose links do not hold, keeps the links, and a row
  // inserted above the kept link before the next save leaves it on its row.
  void linksThatDoNotHoldAreNamedWhenRead() {
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = b.pile();
    QVERIFY(w && w->Valider() == 0);
    b.saveAs("Quai.gvx");
    soildb::BaseSols other = b.s().projet.Base;
    other.Nb_Sols = 1;
    other.Caract_Sols[soildb::kNetLimitPressure][1] = "9.9";
    QVERIFY(!soildb::Ecrit_Base(b.project("Quai.gvb").string(), other, 1000));
    b.dialogs->messages.clear();
    b.dialogs->files.push_back(QString::fromStdString(b.project("Quai.gvx").string()));
    b.dialogs->answers = {MsgAnswer::No};  // the project left as saved
    b.main->trigger("Ouvrir_Projet");
    QString said;
    for (const auto& m : b.dialogs->messages) said += m.text;
    QVERIFY2(said.contains("WINDAXEL"), qPrintable(said));
    QVERIFY2(said.contains("1 (Argile limoneuse grise)"), qPrintable(said));
    QVERIFY2(said.contains("2 (lien 2)"), qPrintable(said));
    auto& links = b.s().projet.Base.Ref_Sols[soildb::kWindaxel];
    QCOMPARE(int(links[1]), 1);
    QCOMPARE(int(links[2]), 2);

    w = b.s().windowAs<windaxel::Form49>("Form49");
    if (!w) w = b.show<windaxel::Form49>("Afficher_WindAxel", "Form49");
    QVERIFY(w);
    QCOMPARE(cell(w->Grid1, 2, 1), QString::fromStdString(b.s().projet.Base.Noms_Sols[0]));
    clique(w->Grid1, 1, 1);
    b.main->trigger("Insérer");
    fillRow(w->Grid1, 1, {"Couche indépendante", "-1", "0.3", "15", "1"});
    QVERIFY(w->Valider() == 0);
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    b.dialogs->files.push_back(QString::fromStdString(b.project("Quai.gvx").string()));
    b.main->trigger("Ouvrir_Projet");
    QCOMPARE(int(links[1]), 0);
    QCOMPARE(int(links[3]), 2);
  }
};

QTEST_MAIN(RowsKeepTheirOwnTest)
#include "rows_keep_their_own_uitest.moc"
