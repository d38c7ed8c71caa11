// A project opened by every route (its name on the command line, then the first key or click
// the user gives; the open command; a history entry) shows the values it holds in every module
// window it opens, and nothing there is pending: no key or click that follows the opening acts
// on what the windows show.
#include <QApplication>

#include "app/ui/application.h"
#include "app/ui/nothing_lost.h"
#include "translation/language_files.h"

using namespace gelva;
using namespace gelva::testing;
using namespace gelva::testing::matrix;

namespace {

// The title each module window shows of its data, by module number.
const char* const kTitres[] = {"Text1", "Text1", "Text1", "Text9", "Text1", "Text1", "Text6", "Text5"};

// Every module window is open, shows its stored title and holds nothing pending.
void verifieFenetres(const QString& route, const std::map<int, QString>& titres) {
  Session& s = Session::instance();
  for (int m = 1; m <= kModuleCount; ++m) {
    const QString nom = route + " : " + QString::fromUtf8(moduleInfo(*moduleOfNumber(m)).name.data());
    ModuleWindow* w = s.moduleWindows().window(m);
    QVERIFY2(w, qPrintable(nom));
    QVERIFY2(!w->pending(), qPrintable(nom));
    auto* titre = w->findChild<QLineEdit*>(kTitres[m - 1]);
    QVERIFY2(titre && titre->text().trimmed() == titres.at(m), qPrintable(nom));
  }
}

// The program as it starts: the start window, then the main window, the project named on the
// command line opened; the user's first key or click on what has the focus then.
void depuisLaLigneDeCommande(const std::pair<std::string, std::string>& projet, const std::map<int, QString>& titres,
                             bool clic) {
  ScratchProgramFolder dossier;
  std::filesystem::copy(GELVA_DATA_DIR, dossier.program(), std::filesystem::copy_options::recursive);
  freshSession(dossier);
  Session& s = Session::instance();
  translation::LoadedLanguage langue = translation::loadLanguage(dossier.program(), kFrench);
  s.setLanguage(std::move(langue.load.tables));
  s.Dossier_Langue = QString::fromStdString(langue.files.Dossier_Langue);
  s.Choix_Imprimante().printersInstalled = [] { return false; };
  s.soilDatabase().setCoherenceQuestion(std::make_unique<KeepTheRow>());
  const auto chemin = dossier.root() / "p" / "pont.gvx";
  ScratchProgramFolder::writeAt(chemin, projet.first);
  ScratchProgramFolder::writeAt(dossier.root() / "p" / "pont.gvb", projet.second);
  s.arguments = QStringList{QString::fromStdString(chemin.string())};
  startProgram();
  QCoreApplication::processEvents();
  QWidget* main = s.mainWindow.data();
  QVERIFY(main);
  // The key goes where the focus is; the click, beside the windows, on the main window's area.
  if (clic) {
    QWidget* zone = static_cast<MDIForm1*>(main)->mdiArea()->viewport();
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(zone->width() - 5, zone->height() - 5));
  } else {
    QWidget* cible = QApplication::focusWidget();
    if (!cible || !main->isAncestorOf(cible)) cible = main->focusWidget();
    QTest::keyClick(cible ? cible : main, Qt::Key_Return);
  }
  QCoreApplication::processEvents();
  verifieFenetres(clic ? "ligne de commande, clic" : "ligne de commande, Entree", titres);
  delete main;
  Session::reset();
}

}  // namespace

class OpeningRoutesTest : public QObject {
  Q_OBJECT
  std::pair<std::string, std::string> projet_;
  std::map<int, QString> titres_;

 private slots:
  void initTestCase() {
    Bench B;
    QVERIFY(B.prepare().empty());
    const auto tous = B.tousLesModules();
    QVERIFY(tous);
    projet_ = *tous;
    for (int m = 1; m <= kModuleCount; ++m)
      titres_[m] = B.module(m)->findChild<QLineEdit*>(kTitres[m - 1])->text().trimmed();
    for (const auto& [m, t] : titres_) QVERIFY2(!t.isEmpty(), qPrintable(QString::number(m)));

    // The open command and a history entry, from another project.
    const QString chemin = QString::fromStdString(B.b.project("tous.gvx").string());
    for (bool histoire : {false, true}) {
      QVERIFY(B.ouvre(fenetres().front()));
      B.d().answers = {MsgAnswer::No};  // no save before opening
      if (histoire) {
        app::Mise_A_Jour_Historique(B.s().programFiles(), B.b.project("").parent_path().string(), chemin.toStdString());
        B.commandes().refreshHistory();
        B.b.main->trigger("hist1");
      } else {
        B.d().files.push_back(chemin);
        B.b.main->trigger("Ouvrir_Projet");
      }
      QCOMPARE(QString::fromStdString(B.s().projet.Chemin_Projet), chemin);
      verifieFenetres(histoire ? "historique" : "Ouvrir", titres_);
    }
  }

  // The user's first key or click after the program opened the project: the developer whose
  // mend a route awaits, enabled by emptying it.
  void commandLine_data() {
    QTest::addColumn<bool>("clic");
    QTest::addColumn<QString>("attend");
    QTest::newRow("Entree") << false << "";
    QTest::newRow("clic") << true << "";
  }
  void commandLine() {
    QFETCH(bool, clic);
    QFETCH(QString, attend);
    if (!attend.isEmpty()) QSKIP(qPrintable(QString("en attente de la reprise de '%1'").arg(attend)));
    depuisLaLigneDeCommande(projet_, titres_, clic);
  }
};

QTEST_MAIN(OpeningRoutesTest)
#include "opening_routes_uitest.moc"
