/*
 * Drives the window that reads a soil profile from a text file, previews it as a chart and writes
 * it into the layer grid of the module that opened it. A profile is a count line followed by one
 * line per point, the depth first. The tests write such files into a scratch folder, open the
 * window on a module and its grid, select a file and press Command1 to transfer. They then compare
 * the chart, the grid cells and the messages kept by the scripted dialogs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "modules/ui/form53.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/ui/database_links.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
namespace fs = std::filesystem;

namespace {

// The module numbers that Form53::load takes and that Module_Courant holds afterwards.
constexpr int kWindaxel = 8;
constexpr int kTarvelo = 7;

// Row 0 and column 0 are headers, so 51 rows leave 50 for layers; the 60 point case depends on
// that limit.
std::unique_ptr<QTableWidget> layerGrid(int cols) {
  auto grid = std::make_unique<QTableWidget>();
  GridAdapter::prepare(grid.get(), 51, cols);
  return grid;
}

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }

// Eight filled rows, as a grid holding an earlier profile.
void fillEightRows(QTableWidget* grid) {
  // A text carries its own row and column, so a cell left alone differs from one that was moved:
  // row 2, column 3 holds old2.3.
  GridAdapter g(grid);
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(r, c, QString("old%1.%2").arg(r).arg(c));
}

std::string points(int n) {
  std::string t = std::to_string(n) + "\r\n";
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + " 10 " + std::to_string(100 + i) + "\r\n";
  return t;
}

}  // namespace

class Form53Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  // Borrowed from freshSession and fetched again by init, as cleanup resets the session.
  ScriptedDialogs* dialogs_ = nullptr;
  std::unique_ptr<QTableWidget> windaxel_, tarvelo_;

  Session& s() { return Session::instance(); }
  QString profiles() const { return QString::fromStdString((folder_->root() / "profils").string()); }
  void profile(const std::string& name, const std::string& bytes) {
    gelva::testing::ScratchProgramFolder::writeAt(folder_->root() / "profils" / name, bytes);
  }
  // Opens the import on the profile folder with `name` selected, as a user clicking it.
  Form53* openOn(int module, QTableWidget* grid, const QString& name) {
    // A window that is already open is returned again, now aimed at this module and grid. An empty
    // or unlisted name selects nothing, which the "no file" case uses.
    Form53* w = Form53::load(module, grid);
    w->setDossier(profiles());
    const auto found = w->File1->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) w->File1->setCurrentItem(found.first());
    return w;
  }
  // Delivers deferred deletions at once, as no event loop runs between the steps of a test;
  // without it a closed window could still be found.
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QStringList messages() const {
    QStringList out;
    for (const auto& m : dialogs_->messages) out << m.text;
    return out;
  }
  const charts::ModeleGraphe& chart(Form53* w) { return w->MSChart1->modele(); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "profils");
    dialogs_ = gelva::testing::freshSession(*folder_);
    // The transfer writes this name in the first column of a layer it creates, so it is fixed here
    // for the comparisons.
    s().projet.Base.Noms_Sols[0] = "Couche indépendante";
    windaxel_ = layerGrid(6);
    tarvelo_ = layerGrid(5);
  }

  // The window goes first, while the grid it points to and the session still exist.
  void cleanup() {
    s().unload("Form53");
    settle();
    windaxel_.reset();
    tarvelo_.reset();
    Session::reset();
    folder_.reset();
  }

  void opensWithCaptionsAndAnEmptyChart() {
    Form53* w = Form53::load(kWindaxel, windaxel_.get());
    QCOMPARE(s().Module_Courant, kWindaxel);
    QCOMPARE(w->windowTitle(), s().TabTXT(171));
    QCOMPARE(w->Command2->text(), s().TabTXT(172));
    QCOMPARE(w->Check1->text(), s().TabTXT(170));
    QCOMPARE(w->Combo1->count(), 2);
    QCOMPARE(w->Combo1->currentIndex(), 0);
    QCOMPARE(w->Combo1->itemText(1), s().TabTXT(818));
    QVERIFY(w->Drive1->count() >= 1);
    QCOMPARE(w->dossier(), QDir::current().canonicalPath());
    QCOMPARE(chart(w).titre.texte, s().TabTXT(819).toStdString());
    // An empty chart still has two rows, without values; the preview test recognises a cleared
    // chart by that.
    QCOMPARE(chart(w).nbLignes(), 2);
    QCOMPARE(chart(w).valeur(1, 1), std::nullopt);
    QVERIFY(w->Text1->text().isEmpty() && !w->Check1->isChecked());
    // A second opener brings the same window forward.
    QCOMPARE(Form53::load(kTarvelo, tarvelo_.get()), w);
    QCOMPARE(s().Module_Courant, kTarvelo);
  }

  void previewShowsTheProfileAndRefusesABlankInTheCount() {
    // Blanks around the count are accepted, and 0,5 reads as 0.5.
    profile("bon.txt", "  2  \r\n2.5 3.5 1.8 25\r\n4 0,5 2\r\n");
    profile("blanc.txt", "12 34\r\n1 2 3\r\n");
    profile("perdu.txt", "1\r\n1 2 3\r\n");
    profile("zero.txt", "0\r\n1 2 3\r\n");
    Form53* w = openOn(kWindaxel, windaxel_.get(), "bon.txt");
    QCOMPARE(w->Label4->text(), QDir::toNativeSeparators(profiles() + "/bon.txt"));
    QVERIFY(w->isEnabled());
    // Two points give three rows. Column 0 holds the second number of the line, while columns 1
    // and 3 hold the depth with its sign turned, so that it runs downwards: 2.5 becomes -2.5 and 4
    // becomes -4.
    QCOMPARE(chart(w).nbLignes(), 3);
    QCOMPARE(chart(w).valeur(1, 0), std::optional<double>(3.5));
    QCOMPARE(chart(w).valeur(1, 1), std::optional<double>(-2.5));
    QCOMPARE(chart(w).valeur(2, 0), std::optional<double>(0.5));
    QCOMPARE(chart(w).valeur(2, 3), std::optional<double>(-4));
    QCOMPARE(chart(w).etiquetteColonne(1), std::string("Em"));
    QCOMPARE(chart(w).etiquetteColonne(3), std::string("pl*"));

    // Type 1: the labels swap, the plotted values stay.
    w->Combo1->setCurrentIndex(1);
    QCOMPARE(chart(w).etiquetteColonne(1), std::string("pl*"));
    QCOMPARE(chart(w).etiquetteColonne(3), std::string("Em"));
    QCOMPARE(chart(w).valeur(1, 0), std::optional<double>(3.5));

    // "12 34": message 160, an error titled as every error (not with an unrelated message),
    // the chart keeps the last preview.
    w->File1->setCurrentItem(w->File1->findItems("blanc.txt", Qt::MatchExactly).first());
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, s().TabERR(160));
    QCOMPARE(dialogs_->messages[0].title, s().messageTitle());
    QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
    QVERIFY(w->isEnabled());
    QCOMPARE(chart(w).nbLignes(), 3);

    // A file gone since it was listed, or one without points: no curve of the previous file
    // stays.
    fs::remove(folder_->root() / "profils" / "perdu.txt");
    // The list was filled before the file was removed, so its entry can still be selected.
    w->File1->setCurrentItem(w->File1->findItems("perdu.txt", Qt::MatchExactly).first());
    QCOMPARE(chart(w).nbLignes(), 2);
    QCOMPARE(chart(w).valeur(1, 0), std::nullopt);
    QCOMPARE(chart(w).etiquetteColonne(1), std::string("pl*"));
    QVERIFY(w->isEnabled());
    w->File1->setCurrentItem(w->File1->findItems("bon.txt", Qt::MatchExactly).first());
    // A good file is shown again first, so that the fall to two rows below can only come from
    // zero.txt.
    QCOMPARE(chart(w).nbLignes(), 3);
    w->File1->setCurrentItem(w->File1->findItems("zero.txt", Qt::MatchExactly).first());
    QCOMPARE(chart(w).nbLignes(), 2);
    QCOMPARE(w->Label4->text(), QDir::toNativeSeparators(profiles() + "/zero.txt"));
  }

  void foldersAreBrowsed() {
    fs::create_directories(folder_->root() / "profils" / "sous");
    profile("sous/p.txt", "1\r\n1 2 3\r\n");
    Form53* w = openOn(kWindaxel, windaxel_.get(), "");
    QVERIFY(!w->Dir1->findItems("sous", Qt::MatchExactly).isEmpty());
    // The signal is emitted by hand in place of a user activating the folder.
    emit w->Dir1->itemActivated(w->Dir1->findItems("sous", Qt::MatchExactly).first());
    QCOMPARE(w->File1->count(), 1);
    QCOMPARE(w->File1->item(0)->text(), QString("p.txt"));
    QVERIFY(w->fichierSelectionne().isEmpty());
    emit w->Dir1->itemActivated(w->Dir1->findItems("..", Qt::MatchExactly).first());
    // Canonical paths are compared because the scratch folder may be reached through a symbolic
    // link.
    QCOMPARE(w->dossier(), QDir(profiles()).canonicalPath());
    w->setDossier(profiles() + "/absent");  // not there: the lists stay
    QCOMPARE(w->dossier(), QDir(profiles()).canonicalPath());
  }

  void transferWritesTheGridOfTheOpener_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("z0");
    QTest::addColumn<bool>("ignoreZ0");
    // Cells expected after ">>": "row,col=text"; "old" marks a cell left as it was.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<int>>("messages");

    // The level written is Z0 less the depth: 10 - 3.5 gives 6.5, with a blank where a minus sign
    // would stand. Type 1 puts the second number of the line in column 3, and WINDAXEL takes
    // nothing further, so columns 4 and 5 stay.
    QTest::newRow("type 1 into WINDAXEL") << "un.txt" << kWindaxel << 1 << "10" << false
                                          << QStringList{"1,1=Couche indépendante", "1,2= 6.5", "1,3=1.8",
                                                         "1,4=old", "1,5=old", "2,1=old"}
                                          << QList<int>{};
    // The ticked box leaves Z0 out although it holds 10, so the level is -3.5. TARVELO also takes
    // the third number, in column 4.
    QTest::newRow("type 1 into TARVELO") << "un.txt" << kTarvelo << 1 << "10" << true
                                         << QStringList{"1,2=-3.5", "1,3=1.8", "1,4=25", "2,3=old"}
                                         << QList<int>{};
    // An empty Z0 counts as 0, even with the box unticked. Type 0 swaps the last two numbers of
    // the line, so 25 goes to column 3 and 1.8 to column 4.
    QTest::newRow("type 0, Z0 empty") << "un.txt" << kTarvelo << 0 << "" << false
                                      << QStringList{"1,2=-3.5", "1,3=25", "1,4=1.8"} << QList<int>{};
    // Only rows 1 to 5 are written; the longer profile already in the grid keeps its rows 6 to 8.
    QTest::newRow("5 points over 8 rows") << "cinq.txt" << kWindaxel << 0 << "0" << false
                                          << QStringList{"5,2=-5", "5,3=105", "6,1=old", "6,3=old", "8,2=old"}
                                          << QList<int>{};
    // Text after a comma in the count line is ignored. The decimal comma becomes a point, while
    // 1.2E3 is written as it stands, not worked out to 1200.
    QTest::newRow("decimal comma") << "virgule.txt" << kTarvelo << 0 << "" << true
                                   << QStringList{"1,3=1.2E3", "1,4=0.5"} << QList<int>{};
    // Points 51 to 60 find no row: the first 50 are written and message 174 tells of the rest.
    QTest::newRow("60 points") << "soixante.txt" << kWindaxel << 0 << "" << true
                               << QStringList{"50,2=-50", "50,3=150"} << QList<int>{174};
    // The count announces 5 points but two lines follow: those two are written, row 3 stays and
    // message 175 is shown.
    QTest::newRow("short file") << "court.txt" << kTarvelo << 0 << "" << true
                                << QStringList{"2,2=-2", "3,1=old", "3,2=old"} << QList<int>{175};
    // The count is refused, so no cell changes.
    QTest::newRow("blank in the count") << "blanc.txt" << kWindaxel << 0 << "" << true
                                        << QStringList{"1,1=old", "1,3=old"} << QList<int>{160};
    // Nothing is selected: the window closes without a message and the grid stays as it was.
    QTest::newRow("no file") << "" << kWindaxel << 0 << "" << true << QStringList{"1,1=old"} << QList<int>{};
  }

  void transferWritesTheGridOfTheOpener() {
    QFETCH(QString, file);
    QFETCH(int, module);
    QFETCH(int, type);
    QFETCH(QString, z0);
    QFETCH(bool, ignoreZ0);
    QFETCH(QStringList, cells);
    QFETCH(QList<int>, messages);
    profile("un.txt", "1\r\n3.5 1.8 25\r\n");
    profile("cinq.txt", points(5));
    profile("virgule.txt", "1, comment\r\n1 0,5 1.2E3\r\n");
    profile("soixante.txt", points(60));
    profile("court.txt", "5\r\n1 2 3\r\n2 3 4\r\n");
    profile("blanc.txt", "12 34\r\n1 2 3\r\n");
    fillEightRows(windaxel_.get());
    fillEightRows(tarvelo_.get());

    // Opened from the other module first, then from this one: the last opener receives the
    // profile, whichever module window was activated since (the window of the other module, or
    // one without layers).
    QTableWidget* grid = module == kTarvelo ? tarvelo_.get() : windaxel_.get();
    QTableWidget* other = module == kTarvelo ? windaxel_.get() : tarvelo_.get();
    Form53::load(module == kTarvelo ? kWindaxel : kTarvelo, other);
    Form53* w = openOn(module, grid, file);
    s().Module_Courant = module == kTarvelo ? kWindaxel : kTarvelo;
    w->Combo1->setCurrentIndex(type);
    w->Text1->setText(z0);
    w->Check1->setChecked(ignoreZ0);
    // Selecting a file previews it, and blanc.txt already raises message 160 there; clearing the
    // list leaves only what the transfer itself reports.
    dialogs_->messages.clear();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    // Holds for the refused count and for no file too: the window closes whatever the outcome of
    // these cases.
    QVERIFY(!Form53::loaded());

    for (const QString& c : cells) {
      // "1,2= 6.5" gives row 1, column 2 and the text " 6.5": what follows the equals sign is kept
      // whole, its leading blank included.
      const int row = c.section(',', 0, 0).toInt();
      const int col = c.section(',', 1).section('=', 0, 0).toInt();
      QString want = c.section('=', 1);
      if (want == "old") want = QString("old%1.%2").arg(row).arg(col);
      QCOMPARE(cell(grid, row, col), want);
    }
    // The grid of the first opener must be untouched, although Module_Courant names its module.
    QCOMPARE(cell(other, 1, 1), QString("old1.1"));
    QCOMPARE(int(dialogs_->messages.size()), int(messages.size()));
    for (int i = 0; i < messages.size(); ++i) {
      // The message shown has its % placeholders filled in, so only the text before the first one
      // can be compared.
      const QString head = s().TabERR(messages[i]).section('%', 0, 0);
      QVERIFY2(dialogs_->messages[size_t(i)].text.startsWith(head), qPrintable(dialogs_->messages[size_t(i)].text));
    }
    // 50 rows written and 60 - 50 = 10 points left out, both named in the message.
    if (file == "soixante.txt") QVERIFY(dialogs_->messages[0].text.contains("50") && dialogs_->messages[0].text.contains("10"));
  }

  // The rows the profile writes are new layers: a chooser or assistant aimed at one of them
  // finds its row gone; a row the profile leaves keeps its identity.
  void importedRowsAreNewRows() {
    profile("un.txt", "1\r\n3.5 1.8 25\r\n");
    fillEightRows(windaxel_.get());
    GridAdapter g(windaxel_.get());
    // Taken before the transfer, since an identity follows a layer and not a row number.
    const uint64_t ecrite = g.identiteLigne(1), laissee = g.identiteLigne(2);
    Form53* w = openOn(kWindaxel, windaxel_.get(), "un.txt");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(cell(windaxel_.get(), 1, 1), QString("Couche indépendante"));
    // Row 0 is the header, so 0 can stand for an identity that is no longer in the grid.
    QCOMPARE(g.ligneDe(ecrite), 0);
    QCOMPARE(g.ligneDe(laissee), 2);
  }

  // A grid gone since the import was opened (its window closed, or replaced by a new
  // calculation or another project) gets nothing, nor does the grid registered in its place:
  // the user is told, and the import stays open to be called again.
  void aClosedTargetGetsNothing() {
    profile("un.txt", "1\r\n3.5 1.8 25\r\n");
    Form53* w = openOn(kWindaxel, windaxel_.get(), "un.txt");
    windaxel_.reset();
    auto remplacante = layerGrid(6);
    // Registered under the same module number, so a transfer that looked its target up by module
    // would write here.
    s().soilDatabase().setLayerGrid(kWindaxel, {remplacante.get(), {}, {}});
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    settle();
    QCOMPARE(Form53::loaded(), w);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, s().TabERR(msg::kCibleFermee));
    // The replacement grid was never filled, so a text in its first cell could only come from the
    // import.
    QVERIFY(cell(remplacante.get(), 1, 1).isEmpty());
  }

  void cancelCloses() {
    Form53* w = Form53::load(kWindaxel, windaxel_.get());
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    settle();
    QVERIFY(!Form53::loaded());
  }
};

QTEST_MAIN(Form53Test)
#include "form53_uitest.moc"
