// A database layer is the layer its row stands for, whatever it is named: the module rows
// linked to it follow it when it is renamed, become independent when it is replaced (an import)
// and are named then; no module row takes another soil's values unless the user chooses them
// (a database read beside the project, the coherence question); the coherence question's fix
// of the database changes only the values it names in the open database window.
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "base/file_io.h"
#include "calc/windaxel/ui/form49.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "soildb/fichier_base.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form22.h"
#include "calc/windaxel/ui/form51.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace msg = gelva::testing::msg;

namespace {

QString cell(QTableWidget* g, int row, int col) { return GridAdapter(g).TextMatrix(row, col); }

// A click on the cell, its tab shown, then the keys: the first one replaces what the cell held.
void typeInCell(QTableWidget* grid, int row, int col, const QString& text) {
  for (QWidget* p = grid; p && p->parentWidget(); p = p->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) stack->setCurrentWidget(p);
  QCoreApplication::processEvents();
  const QModelIndex index = grid->model()->index(row, col);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
  QTest::keyClicks(grid, text);
}

bool shown(const ProgramBench& b, int message) {
  for (const auto& m : b.dialogs->messages)
    if (m.text.contains(b.s().TabERR(message))) return true;
  return false;
}

// Answers the coherence question from a script and records the rows asked.
struct ScriptedCoherence : CoherenceQuestion {
  std::vector<int> answers;
  std::vector<int> asked;
  int choose(QWidget*, int, int row, int) override {
    asked.push_back(row);
    const int a = answers.empty() ? 1 : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return a;
  }
};

ScriptedCoherence& scriptCoherence(ProgramBench& b) {
  auto question = std::make_unique<ScriptedCoherence>();
  ScriptedCoherence& q = *question;
  b.s().soilDatabase().setCoherenceQuestion(std::move(question));
  return q;
}

// WINDAXEL's rows as the project's files hold them, saved and opened again: (link, pl*, qs) of
// rows 1 and 2; nothing when the save failed.
struct RowOnDisk {
  int link;
  std::string pl, qs;
  bool operator==(const RowOnDisk&) const = default;
};
std::vector<RowOnDisk> windaxelOnDisk(ProgramBench& b) {
  if (!b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click()) return {};
  b.dialogs->files.push_back(QString::fromStdString(b.project("Quai.gvx").string()));
  b.main->trigger("Ouvrir_Projet");
  auto* w = b.s().windowAs<windaxel::Form49>("Form49");
  std::vector<RowOnDisk> rows;
  for (int r = 1; r <= 2; ++r)
    rows.push_back({b.s().projet.Base.Ref_Sols[soildb::kWindaxel][static_cast<size_t>(r)],
                    w ? cell(w->Grid1, r, 3).toStdString() : "", w ? cell(w->Grid1, r, 4).toStdString() : ""});
  return rows;
}

// The WINDAXEL pile validated with Argile (pl* 1.2, qs 40) and Sable (2.5, 80), saved as Quai.
windaxel::Form49* savedPile(ProgramBench& b) {
  b.layers();
  windaxel::Form49* w = b.pile();
  if (!w || w->Valider() != 0) return nullptr;
  b.saveAs("Quai.gvx");
  return w;
}

}  // namespace

class LayerIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  // Argile renamed "Limon" and Sable renamed as Argile was, typed in the database window: each
  // module row keeps its layer under its new name, with its own values; nothing was removed.
  void namesSwappedKeepTheirLinks() {
    ProgramBench b;
    windaxel::Form49* w = savedPile(b);
    QVERIFY(w);
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    typeInCell(base->Grid1, 1, 1, "Limon");
    typeInCell(base->Grid1, 2, 1, "Argile limoneuse grise");
    b.dialogs->messages.clear();
    QTest::mouseClick(base->Command2, Qt::LeftButton);
    QVERIFY(!shown(b, msg::kLiensRetires));
    const QStringList expected[] = {{"Limon", "-4", "1.2", "40"}, {"Argile limoneuse grise", "-15", "2.5", "80"}};
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 4; ++c) QCOMPARE(cell(w->Grid1, r, c), expected[r - 1][c - 1]);
    QVERIFY(w->Valider() == 0);
    QCOMPARE(windaxelOnDisk(b), (std::vector<RowOnDisk>{{1, "1.2", "40"}, {2, "2.5", "80"}}));
    QCOMPARE(b.s().projet.Base.Noms_Sols[1], std::string("Limon"));
  }

  // Sable's row cleared with the Delete key (the window offers no Supprimer) and "Gravier roule"
  // typed there: a new layer. WINDAXEL's Sable row keeps its values as an independent layer and
  // is named as removed; Argile is untouched.
  void aClearedRowRetypedIsANewLayer() {
    ProgramBench b;
    windaxel::Form49* w = savedPile(b);
    QVERIFY(w);
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    typeInCell(base->Grid1, 2, 1, "");
    QTest::keyClick(base->Grid1, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(base->Grid1, Qt::Key_Delete);
    for (int c = 1; c < base->Grid1->columnCount(); ++c) QCOMPARE(cell(base->Grid1, 2, c), QString());
    // Every value typed again, Sable's but pl* 4.0 and qs 120.
    typeInCell(base->Grid1, 2, 1, "Gravier roule");
    for (int k = 1; k <= soildb::kNbCaract; ++k) {
      const QString sable = QString::fromStdString(b.s().projet.Base.Caract_Sols[k][2]).trimmed();
      typeInCell(base->Grid1, 2, k + 1, k + 1 == 6 ? "4.0" : k + 1 == 11 ? "120" : sable);
    }
    b.dialogs->messages.clear();
    QTest::mouseClick(base->Command2, Qt::LeftButton);
    QVERIFY(shown(b, msg::kLiensRetires));
    QCOMPARE(cell(w->Grid1, 1, 1), QString("Argile limoneuse grise"));
    QCOMPARE(cell(w->Grid1, 2, 1), QString::fromStdString(b.s().projet.Base.Noms_Sols[0]));
    QVERIFY(w->Valider() == 0);
    QCOMPARE(windaxelOnDisk(b), (std::vector<RowOnDisk>{{1, "1.2", "40"}, {0, "2.5", "80"}}));
    QCOMPARE(b.s().projet.Base.Noms_Sols[2], std::string("Gravier roule"));
  }

  // A database imported into the window and stored: the module rows become independent layers
  // with their own values, as the import's box says, and are named; nothing follows an
  // imported layer by its name. Annuler after the import puts the project's database back.
  void anImportLeavesTheModuleLayersIndependent_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("stored") << false;
    QTest::newRow("Annuler") << true;
  }
  void anImportLeavesTheModuleLayersIndependent() {
    QFETCH(bool, cancelled);
    ProgramBench b;
    windaxel::Form49* w = savedPile(b);
    QVERIFY(w);
    soildb::BaseSols other = b.s().projet.Base;
    std::swap(other.Noms_Sols[1], other.Noms_Sols[2]);
    other.Caract_Sols[soildb::kNetLimitPressure][1] = "2.9";
    QVERIFY(!soildb::Ecrit_Base(b.project("Autre.gvb"), other, 1000));
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    b.dialogs->files.push_back(QString::fromStdString(b.project("Autre.gvb").string()));
    b.main->trigger("Importer_Base");
    QCOMPARE(cell(base->Grid1, 1, 1), QString("Sable et graviers"));
    b.dialogs->messages.clear();
    QTest::mouseClick(cancelled ? base->Command4 : base->Command2, Qt::LeftButton);
    if (cancelled) QTest::mouseClick(base->Command2, Qt::LeftButton);
    QCOMPARE(shown(b, msg::kLiensRetires), !cancelled);
    const QString independent = QString::fromStdString(b.s().projet.Base.Noms_Sols[0]);
    QCOMPARE(cell(w->Grid1, 1, 1), cancelled ? QString("Argile limoneuse grise") : independent);
    QCOMPARE(cell(w->Grid1, 2, 1), cancelled ? QString("Sable et graviers") : independent);
    QVERIFY(w->Valider() == 0);
    std::vector<RowOnDisk> kept = {{0, "1.2", "40"}, {0, "2.5", "80"}};
    if (cancelled) kept = {{1, "1.2", "40"}, {2, "2.5", "80"}};
    QCOMPARE(windaxelOnDisk(b), kept);
  }

  // The qs assistant opened on Sable's row of the database window, then another database
  // imported: that row now shows an imported layer, so ">>" writes nothing there and says the
  // row it was aimed at is gone.
  void anAssistantAimedAtARowAnImportReplacedFindsItGone() {
    ProgramBench b;
    QVERIFY(savedPile(b));
    soildb::BaseSols other = b.s().projet.Base;
    other.Noms_Sols[2] = "Sable compacté";
    other.Caract_Sols[soildb::kNetLimitPressure][2] = "3.1";
    QVERIFY(!soildb::Ecrit_Base(b.project("Autre.gvb"), other, 1000));
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    gelva::testing::gestes::doubleClique(base->Grid1, 2, 11);
    QVERIFY(Form51::loaded());
    b.dialogs->files.push_back(QString::fromStdString(b.project("Autre.gvb").string()));
    b.main->trigger("Importer_Base");
    QCOMPARE(cell(base->Grid1, 2, 1), QString("Sable compacté"));
    const QString importe = cell(base->Grid1, 2, 11);
    b.dialogs->messages.clear();
    Form51* qs = Form51::loaded();
    QVERIFY(qs);
    qs->Text1->selectAll();
    QTest::keyClicks(qs->Text1, "1000");
    QVERIFY(!qs->Label1->text().trimmed().isEmpty());
    QTest::mouseClick(qs->Command4, Qt::LeftButton);
    QVERIFY(shown(b, msg::kLigneCibleSupprimee));
    QCOMPARE(cell(base->Grid1, 2, 11), importe);
  }

  // The project's database replaced by another project's, whose Argile has pl* 2.5: the opening
  // says the validation proposes a correction. "Valider et Mettre à jour" does not take the
  // other soil's value; WINDAXEL's Valider asks, and the value comes only with the user's choice.
  void aDatabaseReadBesideTheProjectIsProposedNotTaken_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("independent layer") << 1;
    QTest::newRow("corrected from the database") << 2;
  }
  void aDatabaseReadBesideTheProjectIsProposedNotTaken() {
    QFETCH(int, choice);
    ProgramBench b;
    QVERIFY(savedPile(b));
    soildb::BaseSols other = b.s().projet.Base;
    other.Caract_Sols[soildb::kNetLimitPressure][1] = "2.5";
    QVERIFY(!soildb::Ecrit_Base(b.project("Quai.gvb"), other, 1000));
    b.dialogs->files.push_back(QString::fromStdString(b.project("Quai.gvx").string()));
    b.main->trigger("Ouvrir_Projet");
    auto* w = b.s().windowAs<windaxel::Form49>("Form49");
    QVERIFY(w);
    QCOMPARE(cell(w->Grid1, 1, 3), QString("1.2"));

    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    typeInCell(base->Grid1, 2, 11, "85");  // Sable's qs, which the pile holds: it takes it
    QTest::mouseClick(base->Command2, Qt::LeftButton);
    QCOMPARE(cell(w->Grid1, 1, 3), QString("1.2"));
    QCOMPARE(cell(w->Grid1, 2, 4), QString("85"));

    ScriptedCoherence& question = scriptCoherence(b);
    question.answers = {choice};
    QVERIFY(w->Valider() == 0);
    QCOMPARE(question.asked, std::vector<int>({1}));
    const std::vector<RowOnDisk> expected = {{choice == 1 ? 0 : 1, choice == 1 ? "1.2" : "2.5", "40"}, {2, "2.5", "85"}};
    QCOMPARE(windaxelOnDisk(b), expected);
  }

  // A new layer "Limon" (Argile's row copied onto free row 3, renamed, pl* 0.9, qs 30) typed in
  // the database window, its name copied and pasted over WINDAXEL's Argile; then "Valider et
  // Mettre à jour": the pasted name stays, the row is Limon, and WINDAXEL's Valider asks about
  // its values. Each answer does what it says, on disk.
  void aNamePastedBeforeTheUpdateKeepsItsLayer_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("pl");
    QTest::addColumn<QString>("qs");
    QTest::newRow("independent layer") << 1 << 0 << "1.2" << "40";
    QTest::newRow("corrected from the database") << 2 << 3 << "0.9" << "30";
    QTest::newRow("database corrected") << 3 << 3 << "1.2" << "40";
  }
  void aNamePastedBeforeTheUpdateKeepsItsLayer() {
    QFETCH(int, choice);
    QFETCH(int, link);
    QFETCH(QString, pl);
    QFETCH(QString, qs);
    namespace gestes = gelva::testing::gestes;
    ProgramBench b;
    windaxel::Form49* w = savedPile(b);
    QVERIFY(w);
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    gestes::choisitLigne(base->Grid1, 1);
    QVERIFY(gestes::commande(base->Grid1, 1, 1, "Copier"));
    gestes::clique(base->Grid1, 3, 1);
    QVERIFY(gestes::commande(base->Grid1, 3, 1, "Coller"));
    gestes::tape(base->Grid1, 3, 1, "Limon");
    gestes::tape(base->Grid1, 3, 6, "0.9");
    gestes::tape(base->Grid1, 3, 11, "30");
    gestes::clique(base->Grid1, 3, 1);
    QVERIFY(gestes::commande(base->Grid1, 3, 1, "Copier"));
    w = b.show<windaxel::Form49>("Afficher_WindAxel", "Form49");
    gestes::clique(w->Grid1, 1, 1);
    QVERIFY(gestes::commande(w->Grid1, 1, 1, "Coller"));
    QVERIFY(gestes::appuie(base->Command2));
    QCOMPARE(b.s().projet.Base.Nb_Sols, 3);
    QCOMPARE(cell(w->Grid1, 1, 1), QString("Limon"));
    QCOMPARE(cell(w->Grid1, 1, 3), QString("1.2"));

    ScriptedCoherence& question = scriptCoherence(b);
    question.answers = {choice};
    QVERIFY(gestes::appuie(w->Command7));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(question.asked, std::vector<int>({1}));
    QCOMPARE(windaxelOnDisk(b), (std::vector<RowOnDisk>{{link, pl.toStdString(), qs.toStdString()}, {2, "2.5", "80"}}));
    QCOMPARE(b.s().projet.Base.Caract_Sols[soildb::kNetLimitPressure][3], std::string(choice == 3 ? "1.2" : "0.9"));
  }

  // Values typed in the database window and not stored (Argile's E 6000, Sable's E 25000); a
  // WINDAXEL Valider answered "Modifier automatiquement les données dans la [Base de
  // données]" for Argile's pl* 1.5: the window shows that pl*, and the values typed stay.
  void theCoherenceFixChangesOnlyTheValuesItNames() {
    ProgramBench b;
    windaxel::Form49* w = savedPile(b);
    QVERIFY(w);
    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    typeInCell(base->Grid1, 1, 2, "6000");
    typeInCell(base->Grid1, 2, 2, "25000");
    typeInCell(w->Grid1, 1, 3, "1.5");
    ScriptedCoherence& question = scriptCoherence(b);
    question.answers = {3};
    QVERIFY(w->Valider() == 0);
    QCOMPARE(question.asked, std::vector<int>({1}));
    QCOMPARE(b.s().projet.Base.Caract_Sols[soildb::kNetLimitPressure][1], std::string("1.5"));
    QCOMPARE(b.s().projet.Base.Caract_Sols[soildb::kYoungModulus][1], std::string("5000"));
    QCOMPARE(cell(base->Grid1, 1, 6), QString("1.5"));
    QCOMPARE(cell(base->Grid1, 1, 2), QString("6000"));
    QCOMPARE(cell(base->Grid1, 2, 2), QString("25000"));
    QCOMPARE(cell(base->Grid1, 1, 1), QString("Argile limoneuse grise"));
    QVERIFY(base->pending());
  }
};

QTEST_MAIN(LayerIdentityTest)
#include "layer_identity_uitest.moc"
