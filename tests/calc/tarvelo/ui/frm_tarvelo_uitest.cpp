#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <array>
#include <filesystem>
#include <optional>
#include <variant>

#include "frame/ui/solver_calculation.h"
#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/windows1252.h"
#include "base/ui/twips.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/form19.h"
#include "modules/ui/form9.h"
#include "results/ui/form10.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/valeur_saisie.h"
#include "scene3d/scene_builders.h"
#include "scene3d/scene_store.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::tarvelo;

class FrmTarveloTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  int refreshes_ = 0;

  FrmTarvelo* fenetre() { return Session::instance().windowAs<FrmTarvelo>("frmTarvelo"); }
  DonneesTarvelo& donnees() {
    return Session::instance().projet.sectionAs<SectionTarvelo>(ModuleId::Tarvelo)->donnees();
  }
  FrmTarvelo* ouvre() {
    main_->findChild<QAction*>("Afficher_TarVelo")->trigger();
    return fenetre();
  }
  void tape(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
  }
  void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  QStringList messages() const {
    QStringList l;
    for (const auto& m : dialogs_->messages) l << m.text;
    return l;
  }
  // What the boxes said, each message apart: one box may say several.
  QStringList dits() const { return messages().join(QStringLiteral("\n\n")).split(QStringLiteral("\n\n")); }
  void remplitProfil(FrmTarvelo* w, const std::vector<std::array<const char*, 3>>& lignes) {
    GridAdapter g(w->Grid1);
    const QString nom = QString::fromStdString(Session::instance().projet.Base.Noms_Sols[0]);
    int r = 1;
    for (const auto& l : lignes) {
      g.setTextMatrix(r, 1, nom);
      for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c + 2, l[static_cast<size_t>(c)]);
      ++r;
    }
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    refreshes_ = 0;
    main_ = gelva::testing::startedMainWindow([this](bool) { ++refreshes_; });
    main_->resize(1200, 900);
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void defaultsOfANewModule() {
    FrmTarvelo* w = ouvre();
    QVERIFY(w);
    QCOMPARE(w->Text3->text(), QString("3"));
    QCOMPARE(w->Text1->text(), QString("1"));
    QCOMPARE(w->Text2->text(), QString("-1"));
    QCOMPARE(w->Text22->text(), QString("20"));
    QVERIFY(w->Option2->isChecked());
    QVERIFY(w->Option3->isChecked());
    QCOMPARE(w->Combo2->count(), 3);
    QVERIFY(w->Option10->isChecked());
    QCOMPARE(w->Label19->text(), QString("******"));
    QCOMPARE(w->Label67->text(), QString("******"));
    QCOMPARE(w->Label22->text(), QString("( D = 1.0 m )"));
    QVERIFY(!w->Command38->isEnabled());
    QCOMPARE(w->SSTab2->tabText(0), QString("10"));
    QCOMPARE(w->SSTab2->currentIndex(), 9);
  }

  // q ELU and q ELS are named in the session's language, as the results' charts name them.
  void boundPressuresNamedInTheSessionsLanguage() {
    Session::instance().setLanguage(gelva::testing::englishTables());
    FrmTarvelo* w = ouvre();
    auto* grille = qobject_cast<QGridLayout*>(w->findChild<QGroupBox*>("Frame11")->layout());
    QVERIFY(grille);
    auto legende = [grille](QLabel* valeur) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grille->getItemPosition(grille->indexOf(valeur), &row, &column, &rows, &columns);
      return qobject_cast<QLabel*>(grille->itemAtPosition(row, 0)->widget())->text();
    };
    QCOMPARE(legende(w->Label34), Session::instance().TabTXT(963) + " :");
    QCOMPARE(legende(w->Label35), Session::instance().TabTXT(964) + " :");
  }

  // Geometry, profile and three cases on different tabs survive "Valider", a save and a reopening.
  void saveAndReopenKeepEverything() {
    FrmTarvelo* w = ouvre();
    w->Text6->setText("Semelle S1");
    w->Text1->setText("2");
    w->Text3->setText("4.5");
    w->Text2->setText("-1.5");
    w->Text22->setText("19");
    remplitProfil(w, {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-5", "1500", "15000"}});
    clic(w->Option4);
    w->Text13->setText("0.5");
    tape(w->Text16, "300");  // case 1, tab 9
    tape(w->Text24, "50");
    QCOMPARE(w->Text7->text(), QString("9"));
    w->setOngletCas(5);  // case 5, entered as Q and delta
    clic(w->OptQdeltatvq);
    tape(w->Text25, "100");
    tape(w->Text7, "10");
    QCOMPARE(w->Text24->text(), QString("17"));
    w->setOngletCas(0);  // case 10
    tape(w->Text16, "200");
    tape(w->Text24, "0");
    tape(w->Text17, "20");
    QCOMPARE(w->Text19->text(), QString("0.10"));
    w->setOngletCas(5);
    QCOMPARE(w->Text7->text(), QString("10"));  // the typed delta stays
    clic(w->Command2);
    QCOMPARE(w->ongletCas(), 5);
    QVERIFY(refreshes_ >= 1);

    Projet& p = Session::instance().projet;
    p.setPath((folder_->root() / "p.gvx").string());
    main_->action("Enregistrer_Projet")->setEnabled(true);
    main_->findChild<QAction*>("Enregistrer_Projet")->trigger();
    auto* commands = main_->findChild<ProjectCommands*>();
    QVERIFY(commands->openProject(QString::fromStdString(p.Chemin_Projet), QString::fromStdString(folder_->root().string())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = fenetre();
    if (!w) w = ouvre();
    QVERIFY(w);
    QCOMPARE(w->Text6->text(), QString("Semelle S1"));
    QCOMPARE(w->Text1->text(), QString("2"));
    QCOMPARE(w->Text3->text(), QString("4.5"));
    QCOMPARE(w->Text2->text(), QString("-1.5"));
    QCOMPARE(w->Text22->text(), QString("19"));
    QCOMPARE(w->Text13->text(), QString("0.5"));
    QVERIFY(w->Option4->isChecked());
    GridAdapter g(w->Grid1);
    QCOMPARE(g.TextMatrix(2, 2), QString("-2"));
    QCOMPARE(g.TextMatrix(3, 4), QString("15000"));
    QCOMPARE(g.TextMatrix(4, 1), QString());
    const DonneesTarvelo& d = donnees();
    QCOMPARE(d.Nb_Profil_Tarvelo, 3);
    QCOMPARE(d.Cas_Charges[9][kQv], std::string("300"));
    // The block holds no entry mode: the project opened again shows case 5 as a program started
    // afresh on it does, from Qv and Qh.
    QCOMPARE(d.Cas_Charges[5][kModeSaisie], std::string());
    QCOMPARE(QString::fromStdString(d.Cas_Charges[5][kDelta]).trimmed(), QString("10"));  // its own line
    QCOMPARE(d.Cas_Charges[0][kMB], std::string("20"));
    QCOMPARE(Val(d.Cas_Charges[0][kE]), 0.1);
    w->setOngletCas(0);
    QCOMPARE(w->Text16->text(), QString("200"));
    QCOMPARE(w->Text17->text(), QString("20"));

    // The 3D scene of the reopened project holds the footing with its sizes.
    Session& s = Session::instance();
    scene3d::construit_scene(s.scene3D(), s.sceneBuilders(), 7, {});
    QVERIFY(s.scene3D().Scene_Nb_Polylignes() > 0);
    QStringList libelles;
    for (int k = 1; k <= s.scene3D().Scene_Dernier_Point(); ++k)
      libelles << QString::fromStdString(s.scene3D().Scene_Libelle(k));
    QVERIFY2(libelles.contains("B= 2 m") && libelles.contains("L= 4.5 m"), qPrintable(libelles.join("|")));
  }

  // "Valider" with case 4 shown: case 4 is shown again and every slot holds what was displayed.
  void validationStepsEveryCaseOnce() {
    FrmTarvelo* w = ouvre();
    remplitProfil(w, {{"0", "800", "9000"}, {"-4", "1200", "12000"}});
    w->setOngletCas(6);
    tape(w->Text16, "100");
    tape(w->Text24, "100.0");
    QCOMPARE(w->Text7->text(), QString("45"));
    dialogs_->messages.clear();
    clic(w->Command2);
    QCOMPARE(w->ongletCas(), 6);
    QCOMPARE(w->Text16->text(), QString("100"));
    QCOMPARE(donnees().Cas_Charges[6][kQh], std::string("100.0"));
    QCOMPARE(donnees().Cas_Charges[3][kQv], std::string());
  }

  void gridFaultsAndRangeMessages() {
    FrmTarvelo* w = ouvre();
    Session& s = Session::instance();
    GridAdapter g(w->Grid1);
    g.setTextMatrix(1, 1, "A");
    g.setTextMatrix(3, 1, "B");  // a gap
    w->SSTab1->setCurrentIndex(3);
    dialogs_->messages.clear();
    QCOMPARE(w->Valider(), 1);
    QCOMPARE(messages(), QStringList{s.TabERR(142)});
    QCOMPARE(w->SSTab1->currentIndex(), 1);
    QCOMPARE(donnees().Nb_Profil_Tarvelo, 0);  // the data keep their values

    // A range error is shown once for the whole command, though every tab is evaluated.
    g.setTextMatrix(3, 1, "");
    remplitProfil(w, {{"0", "800", "9000"}, {"-4", "1200", "12000"}});
    w->Text1->setText("5");  // B > L
    dialogs_->messages.clear();
    clic(w->Command2);
    QCOMPARE(messages().size(), 1);
    QCOMPARE(dits().count(s.TabERR(144)), 1);
  }

  // "Calcul pour Zd" writes the listing and the table of the defined cases and enables
  // "Résultats"; an input error leaves it disabled.
  void calculationEnablesTheResults() {
    FrmTarvelo* w = ouvre();
    Session::instance().projet.setPath((folder_->root() / "calc.gvx").string());
    remplitProfil(w, {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}, {"-6", "1600", "16000"}});
    w->Text2->setText("-0.5");
    tape(w->Text16, "300");
    tape(w->Text24, "20");
    w->setOngletCas(8);
    tape(w->Text16, "500");
    tape(w->Text24, "0");
    dialogs_->messages.clear();
    clic(w->Command10);
    QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
    QVERIFY(std::filesystem::exists(folder_->root() / "calc.Gli"));
    QVERIFY(std::filesystem::exists(folder_->root() / "calc.G01"));
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
    QVERIFY(w->Label19->text() != "******");
    QCOMPARE(w->Label59->text(), w->Label19->text());
    QCOMPARE(w->Label67->text(), w->Label19->text());

    w->Text1->setText("9");  // B > L: the run is refused, in the fault's one box
    dialogs_->messages.clear();
    clic(w->Command10);
    QVERIFY(!w->Command38->isEnabled());
    QVERIFY2(messages().size() == 1, qPrintable(messages().join(" | ")));
    QVERIFY(messages()[0].endsWith("\n\n" + Session::instance().TabERR(141)));
  }

  // An alpha field left empty is calculated as the module's default alpha: once taken, the field
  // shows it, and the listing prints what the field shows.
  void anEmptyAlphaShowsTheValueCalculated() {
    FrmTarvelo* w = ouvre();
    Session::instance().projet.setPath((folder_->root() / "alpha.gvx").string());
    remplitProfil(w, {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}});
    w->Text2->setText("-0.5");
    tape(w->Text16, "300");
    w->SSTab1->setCurrentIndex(2);
    tape(w->Text13, "0,5");
    QTest::keyClick(w->Text13, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text13, Qt::Key_Backspace);
    QCOMPARE(w->Text13->text(), QString());
    dialogs_->messages.clear();
    clic(w->Command10);
    QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
    const QString alpha = w->Text13->text();
    QCOMPARE(alpha, QString("0"));
    QCOMPARE(Val(alpha.toStdString()), donnees().Alpha_Tarvelo);
    const std::string listing =
        gelva::testing::ScratchProgramFolder::read(folder_->root() / "alpha.Gli");
    QVERIFY(listing.find("Alpha = " + alpha.toStdString() + " ") != std::string::npos);
    QVERIFY(!w->pending());

    // A value typed stays as typed.
    tape(w->Text13, "0.67");
    clic(w->Command10);
    QCOMPARE(w->Text13->text(), QString("0.67"));
    QCOMPARE(donnees().Alpha_Tarvelo, 0.67);
  }

  // A footing over no layer at all is not calculated: refused before anything is written or
  // saved.
  void aFootingWithoutALayerIsNotCalculated() {
    FrmTarvelo* w = ouvre();
    w->Text2->setText("-0.5");
    tape(w->Text1, "1,5");
    const std::filesystem::path projet = folder_->root() / "vide.gvx";
    Session::instance().projet.setPath(projet.string());
    dialogs_->messages.clear();
    clic(w->Command10);
    QCOMPARE(messages(), QStringList{Session::instance().TabERR(msg::kSansCoucheModule) + "TARVELO."});
    QVERIFY(!w->Command38->isEnabled());
    QVERIFY(!std::filesystem::exists(folder_->root() / "vide.tvq"));
    QVERIFY(!std::filesystem::exists(projet));
  }

  // A footing that calculates: a profile of four rows, case 1 and case 2 loaded.
  FrmTarvelo* semelleCalculable() {
    FrmTarvelo* w = ouvre();
    remplitProfil(w, {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}, {"-6", "1600", "16000"}});
    w->Text2->setText("-0.5");
    tape(w->Text16, "300");
    tape(w->Text24, "20");
    w->setOngletCas(8);
    tape(w->Text16, "500");
    tape(w->Text24, "0");
    return w;
  }
  std::string octets(const char* nom) {
    return gelva::testing::ScratchProgramFolder::read(folder_->root() / nom);
  }

  // After a new TARVELO module the project's save is disabled in the menu: the calculation
  // saves the project all the same, through the calculations' own save.
  void calculationSavesTheProjectAfterANewModule() {
    Projet& p = Session::instance().projet;
    p.setPath((folder_->root() / "neuf.gvx").string());
    dialogs_->answers.push_back(MsgAnswer::No);  // no save first
    main_->findChild<QAction*>("Nouveau_TarVelo")->trigger();
    QVERIFY(!main_->action("Enregistrer_Projet")->isEnabled());
    FrmTarvelo* w = semelleCalculable();
    dialogs_->messages.clear();
    clic(w->Command10);
    QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
    QVERIFY(octets("neuf.gvx").find("TARVELO\r\n1\r\n") != std::string::npos);

    // A save that fails is said, and the run stops with nothing written over.
    const std::string gli = octets("neuf.Gli");
    std::filesystem::remove(folder_->root() / "neuf.gvx");
    std::filesystem::create_directory(folder_->root() / "neuf.gvx");  // a folder: no file can be written there
    tape(w->Text16, "510");
    dialogs_->messages.clear();
    clic(w->Command10);
    QVERIFY(!w->Command38->isEnabled());
    QVERIFY(!dialogs_->messages.empty());
    QCOMPARE(octets("neuf.Gli"), gli);
  }

  // A run that is refused or fails writes no result file: the earlier ones stay whole, and the
  // window marks its values as not calculated. The case shown before a run stays shown.
  void aRefusedRunKeepsTheEarlierResults() {
    FrmTarvelo* w = semelleCalculable();
    Session::instance().projet.setPath((folder_->root() / "calc.gvx").string());
    w->setOngletCas(6);
    // A loaded case: an empty one shows no results even after a run that goes through.
    tape(w->Text16, "400");
    tape(w->Text24, "0");
    clic(w->Command10);
    QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
    QCOMPARE(w->ongletCas(), 6);
    QCOMPARE(w->SSTab2->currentIndex(), 6);
    const std::string gli = octets("calc.Gli"), g01 = octets("calc.G01");
    QVERIFY(w->Label34->text() != "******");

    struct Case {
      const char* what;
      std::function<void(FrmTarvelo*)> change;
    };
    const Case cases[] = {
        {"foundation below the profile", [](FrmTarvelo* f) { f->Text2->setText("-25"); }},
        {"an input error", [](FrmTarvelo* f) { f->Text1->setText("9"); }},
        {"a load no footing carries", [this](FrmTarvelo* f) { tape(f->Text16, "1e300"); }},
        {"a profile out of depth order",
         [](FrmTarvelo* f) {
           GridAdapter g(f->Grid1);
           g.setTextMatrix(2, 2, "0.5");
         }},
    };
    for (const Case& c : cases) {
      c.change(w);
      dialogs_->messages.clear();
      clic(w->Command10);
      QVERIFY2(!w->Command38->isEnabled(), c.what);
      QVERIFY2(octets("calc.Gli") == gli && octets("calc.G01") == g01, c.what);
      for (QLabel* l : {w->Label38, w->Label34, w->Label35, w->LabelS}) QCOMPARE(l->text(), QString("******"));
      QCOMPARE(w->ongletCas(), 6);
      w->Text2->setText("-0.5");
      w->Text1->setText("1");
      tape(w->Text16, "400");
      GridAdapter(w->Grid1).setTextMatrix(2, 2, "-2");
    }
  }

  // After "Calcul pour Zd" the case tab shown before the run stays shown with that case's own
  // figures, as its part of the listing gives them: ple*, De, kp, the chart's ple* (and the
  // results window's copy of it), q'ref, q ELU, q ELS and s; an empty case shows its evaluation
  // (no eccentricity: case 2's ple* and De) and no results, whatever case the run ends on.
  void theCaseShownKeepsItsOwnFiguresAfterARun() {
    FrmTarvelo* w = semelleCalculable();
    Session::instance().projet.setPath((folder_->root() / "vu.gvx").string());
    auto onglet = [w](int slot) { QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(slot).center()); };
    onglet(9);
    tape(w->Text19, "0.1");  // case 1 off centre: a reduced width of its own
    auto pleGraphe = [](const VueGraphe* g) {
      const charts::DonneesGraphe& t = g->modele().donnees();
      const double* v = t.size() > 1 && t[1].size() > 2 ? std::get_if<double>(&t[1][2]) : nullptr;
      return v ? QString::fromStdString(Format(*v, "0.00")) : QString("<none>");
    };
    // Each case's figures as the listing writes them: ple*, De, then the table row (level, ple*,
    // De, Kp, IDB, q ELU, q ELS, s) and q'ref.
    struct Chiffres {
      QString ple, De, kp, qRef, qELU, qELS, s;
    };
    auto listing = [this] {
      const QString texte = QString::fromLatin1(octets("vu.Gli"));
      std::vector<Chiffres> out;
      for (const QString& section : texte.split("#zembo###")) {
        const QRegularExpressionMatch ple = QRegularExpression(R"(Ple\* = (\S+) kPa ;\s+De\s+= (\S+) m)").match(section);
        const QRegularExpressionMatch ref = QRegularExpression(R"(q'ref = [^\r\n]*=(\S+) kPa)").match(section);
        const QRegularExpressionMatch ligne =
            QRegularExpression(R"(_{20,}\r\n *(\S+) +(\S+) +(\S+) +(\S+) +(\S+) +(\S+) +(\S+) +(\S+)\r\n)").match(section);
        if (!ple.hasMatch() || !ref.hasMatch() || !ligne.hasMatch()) continue;
        if (ligne.captured(2) != ple.captured(1) || ligne.captured(3) != ple.captured(2)) continue;
        out.push_back({ple.captured(1), ple.captured(2), ligne.captured(4), ref.captured(1), ligne.captured(6),
                       ligne.captured(7), ligne.captured(8)});
      }
      return out;
    };
    const struct {
      int slot;
      int section;     // the case's part of the listing
      bool calcule;    // the slot holds a load
    } cas[] = {{9, 0, true}, {8, 1, true}, {7, 1, false}};
    for (const auto& k : cas) {
      const QByteArray quoi = QByteArray::number(10 - k.slot);
      onglet(k.slot);
      QCOMPARE(w->SSTab2->currentIndex(), k.slot);
      dialogs_->messages.clear();
      clic(w->Command10);
      QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
      QCOMPARE(w->SSTab2->currentIndex(), k.slot);
      const std::vector<Chiffres> lu = listing();
      QCOMPARE(lu.size(), std::size_t{2});
      QVERIFY2(lu[0].ple != lu[1].ple, "the cases' ple* differ");
      const Chiffres& c = lu[static_cast<size_t>(k.section)];
      QVERIFY2(w->Label19->text() == c.ple, quoi + " ple* " + w->Label19->text().toUtf8() + " / " + c.ple.toUtf8());
      QVERIFY2(w->Label11->text() == c.De, quoi + " De " + w->Label11->text().toUtf8() + " / " + c.De.toUtf8());
      QVERIFY2(pleGraphe(w->tvqChart) == c.ple, quoi + " chart " + pleGraphe(w->tvqChart).toUtf8());
      if (!k.calcule) {
        for (QLabel* l : {w->Label38, w->Label34, w->Label35, w->LabelSc, w->LabelSd, w->LabelS})
          QVERIFY2(l->text() == "******", quoi + " " + l->objectName().toUtf8() + " " + l->text().toUtf8());
        continue;
      }
      const std::pair<QLabel*, QString> libelles[] = {{w->Label29, c.kp},   {w->Label38, c.qRef}, {w->Label34, c.qELU},
                                                      {w->Label35, c.qELS}, {w->LabelS, c.s}};
      for (const auto& [l, attendu] : libelles)
        QVERIFY2(l->text() == attendu, quoi + " " + l->objectName().toUtf8() + " " + l->text().toUtf8() + " / " + attendu.toUtf8());
      if (k.slot != 9) continue;
      // Another case's tab shows its own evaluation and none of these results; case 1's tab
      // shows them again.
      onglet(8);
      for (QLabel* l : {w->Label38, w->Label34, w->Label35, w->LabelSc, w->LabelSd, w->LabelS})
        QVERIFY2(l->text() == "******", "2 " + l->objectName().toUtf8() + " " + l->text().toUtf8());
      QVERIFY(w->Label19->text() != c.ple);
      onglet(9);
      for (const auto& [l, attendu] : libelles) QCOMPARE(l->text(), attendu);
      QCOMPARE(w->Label19->text(), c.ple);
      // The results window copies the chart shown.
      clic(w->Command38);
      results::Form10* r = results::Form10::loaded();
      QVERIFY(r);
      QCOMPARE(pleGraphe(r->graphe("Graphimprim")), c.ple);
      results::Form10::unload();
    }
  }

  // A new calculation, from the module's menu or from the module chooser, keeps no load case of
  // the study left: no tab shows one, a save writes none, a calculation finds none.
  void aNewCalculationKeepsNoLoadOfTheStudyLeft() {
    for (const bool chooser : {false, true}) {
      cleanup();
      init();
      FrmTarvelo* w = semelleCalculable();
      for (auto [slot, qv] : {std::pair{9, "301"}, {7, "303"}, {6, "304"}}) {
        w->setOngletCas(slot);
        tape(w->Text16, qv);
        tape(w->Text24, "0");
      }
      clic(w->Command2);
      Projet& p = Session::instance().projet;
      p.setPath((folder_->root() / "neuf.gvx").string());
      main_->action("Enregistrer_Projet")->setEnabled(true);
      main_->findChild<QAction*>("Enregistrer_Projet")->trigger();
      QVERIFY(octets("neuf.gvx").find(" 303 ") != std::string::npos);

      // No save first, where it is asked: the chooser asks for the project, then for the module
      // as its own new calculation does.
      dialogs_->answers = {MsgAnswer::No};
      if (chooser) dialogs_->answers.push_back(MsgAnswer::No);
      if (chooser) {
        main_->findChild<QAction*>("Nouveau_Module")->trigger();
        auto* form9 = Session::instance().windowAs<Form9>("Form9");
        QVERIFY(form9);
        QTest::mouseClick(form9->Image(7), Qt::LeftButton);
      } else {
        main_->findChild<QAction*>("Nouveau_TarVelo")->trigger();
      }
      dialogs_->answers.clear();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      w = fenetre();
      QVERIFY(w);
      for (int t = 0; t < kNbCas; ++t) {
        QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(t).center());
        QCOMPARE(w->SSTab2->currentIndex(), t);
        // The loads shown (delta, hidden in the Qv/Qh form, follows them as a fresh window's does).
        for (QLineEdit* e : {w->Text16, w->Text24, w->Text25, w->Text7})
          QVERIFY2(e->isHidden() || e->text().isEmpty(), qPrintable(QString("case %1: %2 %3").arg(10 - t).arg(e->objectName(), e->text())));
      }
      for (const CasCharges& c : donnees().Cas_Charges)
        for (const std::string& v : c) QVERIFY2(Val(v) == 0, v.c_str());

      // The footing typed anew, without a load: saved without any, calculated on none.
      remplitProfil(w, {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}});
      dialogs_->messages.clear();
      clic(w->Command10);
      QVERIFY2(messages().contains(Session::instance().TabTXT(839)), qPrintable(messages().join(" | ")));
      QVERIFY(!w->Command38->isEnabled());
      const std::string fichier = octets("neuf.gvx");
      QVERIFY(fichier.find("TARVELO\r\n1\r\n") != std::string::npos);
      for (const char* ancien : {" 301 ", " 303 ", " 304 ", " 500 "}) QVERIFY2(fichier.find(ancien) == std::string::npos, ancien);
    }
  }

  // Valider with no profile says so in one box, however many steps find it: the empty profile
  // and the study typed that the project then leaves out.
  void valideWithoutAProfileIsOneBox() {
    FrmTarvelo* w = ouvre();
    tape(w->Text6, "Semelle du mur");
    dialogs_->messages.clear();
    clic(w->Command2);
    QCOMPARE(messages().size(), 1);
    const Session& s = Session::instance();
    QVERIFY2(dits().contains(s.TabERR(msg::kProfilVide)), qPrintable(messages().front()));
    QVERIFY2(dits().contains(s.TabERR(msg::kHorsProjet).arg("TARVELO")), qPrintable(messages().front()));
  }

  // Between a refusal and its correction the chart and ple*, De and kp keep showing the data as
  // they stand, as evaluated: not the refused row, nor "******". Each command the refused profile
  // stops (Evaluer, Valider, a calculation) leaves them; the correction, evaluated, is drawn.
  // Refused: levels out of order (the checks), every pl* 0 and a profile starting below
  // D - 2B'/3 (the evaluation).
  void aRefusalLeavesTheChartAndTheEvaluation() {
    const auto pressions = [](FrmTarvelo* f, std::array<const char*, 4> pl) {
      for (int r = 1; r <= 4; ++r) GridAdapter(f->Grid1).setTextMatrix(r, 3, pl[static_cast<size_t>(r - 1)]);
    };
    struct Cas {
      const char* what;
      std::function<void(FrmTarvelo*)> refuse, corrige;
      bool ditChaqueFois;  // a box at every command, not at the first only
    };
    const Cas cas[] = {
        {"levels out of order", [](FrmTarvelo* f) { GridAdapter(f->Grid1).setTextMatrix(3, 2, "1"); },
         [](FrmTarvelo* f) { GridAdapter(f->Grid1).setTextMatrix(3, 2, "-5"); }, true},
        {"every pl* 0", [&](FrmTarvelo* f) { pressions(f, {"0", "0", "0", "0"}); },
         [&](FrmTarvelo* f) { pressions(f, {"850", "1200", "1500", "1600"}); }, true},
        {"a profile starting below D - 2B'/3", [](FrmTarvelo* f) { GridAdapter(f->Grid1).setTextMatrix(1, 2, "-1.5"); },
         [](FrmTarvelo* f) { GridAdapter(f->Grid1).setTextMatrix(1, 2, "-0.2"); }, false},
    };
    for (const Cas& c : cas) {
      cleanup();
      init();
      FrmTarvelo* w = semelleCalculable();
      Session::instance().projet.setPath((folder_->root() / "calc.gvx").string());
      dialogs_->messages.clear();
      clic(w->Command8);  // Evaluer
      QVERIFY2(messages().isEmpty(), qPrintable(messages().join(" | ")));
      const charts::DonneesGraphe trace = w->tvqChart->modele().donnees();
      const QStringList evaluation{w->Label19->text(), w->Label11->text(), w->Label29->text()};
      QVERIFY(!evaluation.contains("******"));
      c.refuse(w);
      bool premiere = true;
      for (QPushButton* b : {w->Command8, w->Command2, w->Command10}) {
        dialogs_->messages.clear();
        clic(b);
        if (premiere || c.ditChaqueFois) QVERIFY2(!messages().isEmpty(), qPrintable(QString(c.what) + " " + b->objectName()));
        premiere = false;
        QVERIFY2(w->tvqChart->modele().donnees() == trace, qPrintable(QString(c.what) + " " + b->objectName()));
        for (QLabel* l : {w->Label19, w->Label59, w->Label67, w->Label11, w->Label63, w->Label71, w->Label29, w->Label57, w->Label65})
          QVERIFY2(evaluation.contains(l->text()), qPrintable(QString(c.what) + " " + l->objectName() + " " + l->text()));
        QCOMPARE(QStringList({w->Label19->text(), w->Label11->text(), w->Label29->text()}), evaluation);
      }
      c.corrige(w);
      dialogs_->messages.clear();
      clic(w->Command8);
      QVERIFY2(messages().isEmpty(), qPrintable(QString(c.what) + ": " + messages().join(" | ")));
      QVERIFY2(w->tvqChart->modele().donnees() != trace, c.what);
    }
  }

  // Values typed as an engineer types them: the decimal comma is the point, in a field and in
  // the profile; levels out of order are refused with their message.
  void typedValuesAreReadWholeOrRefused() {
    Session& s = Session::instance();
    FrmTarvelo* w = semelleCalculable();
    tape(w->Text1, "1,5");
    QCOMPARE(w->Text1->text(), QString("1.5"));
    w->SSTab1->setCurrentIndex(1);
    w->Grid1->setFocus();
    w->Grid1->setCurrentCell(2, 3);
    QTest::keyClicks(w->Grid1, "1250,5");
    dialogs_->messages.clear();
    clic(w->Command2);
    QVERIFY2(dialogs_->messages.empty(), qPrintable(messages().join(" | ")));
    QCOMPARE(donnees().Largeur_B_Tarvelo, 1.5);
    QCOMPARE(donnees().Profil[2].pressionLimite, std::string("1250.5"));

    GridAdapter(w->Grid1).setTextMatrix(2, 2, "0.5");  // -1 then -0.5 then -3, as typed by mistake
    GridAdapter(w->Grid1).setTextMatrix(1, 2, "-1");
    GridAdapter(w->Grid1).setTextMatrix(3, 2, "-3");
    GridAdapter(w->Grid1).setTextMatrix(2, 2, "-0.5");
    Session::instance().projet.setPath((folder_->root() / "ordre.gvx").string());
    dialogs_->messages.clear();
    clic(w->Command10);
    // One fault, one box: the run not made is said in it.
    QCOMPARE(messages(), QStringList{s.TabERR(16) + "2 " + s.TabERR(17) + "\n\n" + s.TabERR(141)});
    QVERIFY(!w->Command38->isEnabled());
    QVERIFY(!std::filesystem::exists(folder_->root() / "ordre.Gli"));
  }

  // What the checks say names the fault itself.
  void messagesNameTheirFault() {
    const Session& s = Session::instance();  // read before the loop resets the session
    struct Case {
      const char* what;
      std::function<void(FrmTarvelo*)> change;
      QString message;
    };
    const QList<Case> cases = {
        {"empty width", [](FrmTarvelo* f) { f->Text1->setText(""); }, s.TabERR(181)},
        {"negative width", [](FrmTarvelo* f) { f->Text1->setText("-2"); }, s.TabERR(181)},
        // Letters are said to be no number, naming the field by its caption.
        {"width not a number", [](FrmTarvelo* f) { f->Text1->setText("1.5.2"); }, s.TabERR(179) + "Largeur  B"},
        {"values without a layer name",
         [](FrmTarvelo* f) {
           GridAdapter g(f->Grid1);
           g.setTextMatrix(5, 2, "-8");
           g.setTextMatrix(5, 3, "1700");
         },
         s.TabERR(182) + "5"},
    };
    for (const Case& c : cases) {
      cleanup();
      init();
      FrmTarvelo* w = semelleCalculable();
      c.change(w);
      dialogs_->messages.clear();
      clic(w->Command2);
      QVERIFY2(dits().contains(c.message), qPrintable(QString(c.what) + ": " + messages().join(" | ")));
      QVERIFY2(!dits().contains(Session::instance().TabERR(161)), c.what);
      QVERIFY2(!dits().contains(Session::instance().TabERR(149)), c.what);
    }
  }

  // A load of case 10 typed as what is not a number, the focus left in it: leaving its tab,
  // "Valider" and "Calcul pour Zd" refuse it, each in one box naming the value and the case;
  // nothing reaches the data or the files and the case stays shown as typed. A case not on
  // screen holding such a value refuses the run the same way.
  void aCaseValueThatIsNoNumberIsRefused_data() {
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("voie");  // 0 another case's tab clicked, 1 "Valider", 2 "Calcul pour Zd"
    QTest::addColumn<int>("message");
    QTest::newRow("Qv 1e, tab") << int(kQv) << "1e" << 0 << kMessagePasUnNombre;
    QTest::newRow("Qv 1e, Valider") << int(kQv) << "1e" << 1 << kMessagePasUnNombre;
    QTest::newRow("Qv 1e, Calcul") << int(kQv) << "1e" << 2 << kMessagePasUnNombre;
    QTest::newRow("Qh -, tab") << int(kQh) << "-" << 0 << kMessagePasUnNombre;
    QTest::newRow("Qh -, Calcul") << int(kQh) << "-" << 2 << kMessagePasUnNombre;
    QTest::newRow("Qv 1e400, Valider") << int(kQv) << "1e400" << 1 << kMessageHorsLimites;
  }
  void aCaseValueThatIsNoNumberIsRefused() {
    QFETCH(int, colonne);
    QFETCH(QString, texte);
    QFETCH(int, voie);
    QFETCH(int, message);
    const Session& s = Session::instance();
    FrmTarvelo* w = semelleCalculable();
    Session::instance().projet.setPath((folder_->root() / "calc.gvx").string());
    clic(w->Command10);
    QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
    const std::string gli = octets("calc.Gli"), tvq = octets("calc.tvq");
    w->SSTab1->setCurrentIndex(3);
    clic(w->Command2);
    w->setOngletCas(0);
    const CasCharges avant = donnees().Cas_Charges[0];
    QLineEdit* champ = colonne == kQv ? w->Text16 : w->Text24;
    champ->setFocus();
    QTest::keyClicks(champ, texte);
    QCOMPARE(champ->text(), texte);
    dialogs_->messages.clear();
    switch (voie) {
      case 0: QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(3).center()); break;
      case 1: clic(w->Command2); break;
      default: clic(w->Command10);
    }
    const QString nom = QString::fromStdString(nomValeurCas(colonne)) + " (" + s.TabTXT(769).trimmed() + " 10)";
    QCOMPARE(messages(), QStringList{s.TabERR(message) + nom});
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    QCOMPARE(w->ongletCas(), 0);
    QCOMPARE(w->SSTab1->currentIndex(), 3);
    QCOMPARE(champ->text(), texte);
    QVERIFY(donnees().Cas_Charges[0] == avant);
    QVERIFY(octets("calc.Gli") == gli && octets("calc.tvq") == tvq);

    // Typed again as a number, the case goes on as any other.
    champ->selectAll();
    QTest::keyClicks(champ, "250");
    dialogs_->messages.clear();
    QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(3).center());
    QCOMPARE(w->ongletCas(), 3);
    // The case left is the window's until Valider.
    QVERIFY(donnees().Cas_Charges[0] == avant);
    clic(w->Command2);
    QCOMPARE(donnees().Cas_Charges[0][static_cast<size_t>(colonne)], std::string("250"));

    // A case not on screen holding such a value (left by an earlier session, the window filled
    // from it) refuses the run.
    donnees().Cas_Charges[0][static_cast<size_t>(colonne)] = texte.toStdString();
    w->affecte();
    dialogs_->messages.clear();
    clic(w->Command10);
    QCOMPARE(messages(), QStringList{s.TabERR(message) + nom});
    QVERIFY(!w->Command38->isEnabled());
    QVERIFY(octets("calc.Gli") == gli);
  }

  // The case shown is read with the rest of the window when a save asks about what is pending:
  // a load that is not a number is asked about and, on Oui, refused with the file left as it
  // was; a number typed there is saved on Oui, and left out on Non.
  void theCaseShownIsPendingAtTheSave() {
    const Session& s = Session::instance();
    FrmTarvelo* w = semelleCalculable();
    clic(w->Command2);
    Projet& p = Session::instance().projet;
    p.setPath((folder_->root() / "p.gvx").string());
    main_->action("Enregistrer_Projet")->setEnabled(true);
    dialogs_->messages.clear();
    main_->Toolbar1_ButtonClick("Enregistrer");
    QCOMPARE(messages(), QStringList{});
    const std::string avant = octets("p.gvx");
    QVERIFY(!avant.empty());
    w->SSTab1->setCurrentIndex(3);
    w->setOngletCas(0);
    QVERIFY(!w->pending());

    w->Text16->setFocus();
    QTest::keyClicks(w->Text16, "1e");
    QVERIFY(w->pending());
    dialogs_->answers = {MsgAnswer::Yes};
    main_->Toolbar1_ButtonClick("Enregistrer");
    QCOMPARE(messages().size(), 2);  // the question, then the refusal
    QCOMPARE(messages()[1], s.TabERR(kMessagePasUnNombre) + "Qv (" + s.TabTXT(769).trimmed() + " 10)");
    QVERIFY(octets("p.gvx") == avant);
    QCOMPARE(donnees().Cas_Charges[0][kQv], std::string());

    w->Text16->selectAll();
    QTest::keyClicks(w->Text16, "250");
    QVERIFY(w->pending());
    dialogs_->messages.clear();
    dialogs_->answers = {MsgAnswer::No};
    main_->Toolbar1_ButtonClick("Enregistrer");
    QCOMPARE(messages().size(), 1);
    QVERIFY(octets("p.gvx") == avant);
    dialogs_->messages.clear();
    dialogs_->answers = {MsgAnswer::Yes};
    main_->Toolbar1_ButtonClick("Enregistrer");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(donnees().Cas_Charges[0][kQv], std::string("250"));
    QVERIFY(octets("p.gvx") != avant);
    QVERIFY(!w->pending());
  }

  // A footing read from its project and validated with its button holds nothing pending, though
  // its first case's file delta (0) is not the one its tab derives from Qv 400 and Qh 20: the
  // case was not entered as Q and delta (Q and 0 would floor to Qh 0).
  void aValidatedFootingHoldsNothingPending() {
    const std::filesystem::path projet = folder_->root() / "semelle.gvx";
    gelva::testing::ScratchProgramFolder::writeAt(
        projet, gelva::testing::ScratchProgramFolder::read(std::string(GELVA_FIXTURES) +
                                                            "/project/projet_calvorin_tarvelo_windaxel.gvx"));
    auto* commands = main_->findChild<ProjectCommands*>();
    QVERIFY(commands->openProject(QString::fromStdString(projet.string()), QString::fromStdString(folder_->root().string())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmTarvelo* w = fenetre();
    QVERIFY(w);
    QCOMPARE(Val(donnees().Cas_Charges[9][kDelta]), 0.0);
    QVERIFY(!w->pending());
    clic(w->Command2);
    QCOMPARE(w->Text7->text(), QString::fromStdString(deltaDepuisQvQh("400", "20")));
    QVERIFY(!w->pending());
    tape(w->Text16, "450");
    QVERIFY(w->pending());
  }

  // An older case whose file delta (0) is not the angle of its Qv 400 and Qh 20 shows, from the
  // window's opening, the delta they give: 90 - atan(400 / 20) = 2.86 degrees, floored to 2.
  // Chosen as Q and delta at once, the case runs with that delta, as after a visit of another tab.
  void anOlderCaseShowsItsDeltaFromTheOpening() {
    const QRegularExpression deltaListing(QString::fromUtf8("(Delta = -?[0-9]+\xC2\xB0|IDB = [0-9.]+)"));
    QStringList lignes[2];
    for (const bool visite : {false, true}) {
      cleanup();
      init();
      const std::filesystem::path projet = folder_->root() / "semelle.gvx";
      gelva::testing::ScratchProgramFolder::writeAt(
          projet, gelva::testing::ScratchProgramFolder::read(std::string(GELVA_FIXTURES) +
                                                              "/project/projet_calvorin_tarvelo_windaxel.gvx"));
      auto* commands = main_->findChild<ProjectCommands*>();
      QVERIFY(commands->openProject(QString::fromStdString(projet.string()), QString::fromStdString(folder_->root().string())));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      FrmTarvelo* w = fenetre();
      QVERIFY(w);
      QCOMPARE(w->SSTab2->currentIndex(), 9);  // case 1
      QCOMPARE(Val(donnees().Cas_Charges[9][kDelta]), 0.0);
      if (visite) {
        w->setOngletCas(8);
        w->setOngletCas(9);
      }
      clic(w->OptQdeltatvq);
      QCOMPARE(w->Text7->text().trimmed(), QString("2"));
      dialogs_->messages.clear();
      clic(w->Command10);
      QVERIFY2(w->Command38->isEnabled(), qPrintable(messages().join(" | ")));
      const QString gli = QString::fromStdString(decodeFileText(octets("semelle.Gli")));
      QStringList& l = lignes[visite ? 1 : 0];
      for (auto m = deltaListing.globalMatch(gli); m.hasNext();) l << m.next().captured(1);
      QVERIFY2(!l.isEmpty() && l.front() == QString::fromUtf8("Delta = 2\xC2\xB0"), qPrintable(l.join(" ")));
    }
    QCOMPARE(lignes[0], lignes[1]);
  }

  // A case is calculated with the delta it was given, typed or worked out from Qv and Qh, by
  // the run that follows the typing and by the run of the project opened again, whose file
  // keeps the delta but not the entry mode; the window shows that delta. The run saves the
  // project: the second one writes the same bytes.
  void aCaseRunsWithItsDeltaAfterReopening() {
    struct Case {
      const char* what;
      bool qDelta;
      const char *charge, *angle;  // Q and delta, or Qv and Qh
      const char* delta;
    } cases[] = {
        {"Q 100, delta 10", true, "100", "10", "10"},
        {"Q 100, delta 0", true, "100", "0", "0"},
        {"Qv 100, Qh 50", false, "100", "50", "26"},
    };
    // The listing's delta and i-delta-beta lines of the three cases.
    const QRegularExpression deltaListing(QString::fromUtf8("(Delta = -?[0-9]+\xC2\xB0|IDB = [0-9.]+)"));
    for (const Case& c : cases) {
      cleanup();
      init();
      Projet& p = Session::instance().projet;
      p.setPath((folder_->root() / "q.gvx").string());
      FrmTarvelo* w = semelleCalculable();
      w->setOngletCas(5);
      clic(c.qDelta ? w->OptQdeltatvq : w->OptQvQhtvq);
      tape(c.qDelta ? w->Text25 : w->Text16, c.charge);
      tape(c.qDelta ? w->Text7 : w->Text24, c.angle);
      auto deltas = [&] {
        QStringList l;
        const QString gli = QString::fromStdString(decodeFileText(octets("q.Gli")));
        for (auto m = deltaListing.globalMatch(gli); m.hasNext();) l << m.next().captured(1);
        return l;
      };
      clic(w->Command10);
      QVERIFY2(w->Command38->isEnabled(), c.what);
      const QStringList tapees = deltas();
      QVERIFY2(tapees.size() == 6 && tapees[4] == QString::fromUtf8("Delta = %1\xC2\xB0").arg(c.delta),
               qPrintable(tapees.join(" ")));
      const std::string gvx = octets("q.gvx");

      auto* commands = main_->findChild<ProjectCommands*>();
      QVERIFY(commands->openProject(QString::fromStdString(p.Chemin_Projet), QString::fromStdString(folder_->root().string())));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      w = fenetre();
      QVERIFY(w);
      w->setOngletCas(5);
      clic(w->OptQdeltatvq);
      QCOMPARE(w->Text7->text().trimmed(), QString(c.delta));
      clic(w->Command10);
      QVERIFY2(w->Command38->isEnabled(), c.what);
      QCOMPARE(deltas(), tapees);
      QVERIFY2(octets("q.gvx") == gvx, c.what);
    }
  }

  // A profile fault is said in its own box and nowhere else: no evaluation follows the refusal
  // of "Valider" or "Evaluer" to say the profile is empty.
  void aProfileFaultIsSaidOnce() {
    const Session& s = Session::instance();
    struct Case {
      const char* what;
      std::function<void(QTableWidget*)> profile;
      QString message;
    };
    const QList<Case> cases = {
        {"a row without its layer's name",
         [](QTableWidget* g) {
           GridAdapter(g).setTextMatrix(2, 2, "-2");
           GridAdapter(g).setTextMatrix(2, 3, "1200");
         },
         s.TabERR(182) + "2"},
        {"a name after an empty row", [](QTableWidget* g) { GridAdapter(g).setTextMatrix(3, 1, "Argile"); },
         s.TabERR(142)},
    };
    for (const Case& c : cases)
      for (QPushButton* FrmTarvelo::*bouton : {&FrmTarvelo::Command2, &FrmTarvelo::Command8}) {
        cleanup();
        init();
        FrmTarvelo* w = ouvre();
        remplitProfil(w, {{"0", "800", "9000"}});
        c.profile(w->Grid1);
        dialogs_->messages.clear();
        clic(w->*bouton);
        QVERIFY2(messages() == QStringList{c.message}, qPrintable(QString(c.what) + ": " + messages().join(" | ")));
        QCOMPARE(donnees().Nb_Profil_Tarvelo, 0);
      }
  }

  // The module chooser starts TARVELO on its first tab and its first case tab.
  void chooserOpensOnTheFirstTabs() {
    FrmTarvelo* w = ouvre();
    w->SSTab1->setCurrentIndex(3);
    Form9* chooser = Form9::load();
    QVERIFY(chooser);
    chooser->Image_Click(7);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = fenetre();
    QVERIFY(w);
    QCOMPARE(w->SSTab1->currentIndex(), 0);
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    QCOMPARE(w->ongletCas(), 0);
  }

  void sketchCopiedToTheClipboard() {
    FrmTarvelo* w = ouvre();
    QGuiApplication::clipboard()->setText("avant");
    clic(w->Command7);
    QVERIFY(!QGuiApplication::clipboard()->pixmap().isNull());
    QCOMPARE(QGuiApplication::clipboard()->pixmap().size(), w->Picture1->pixmap().size());
  }

  void footingKindReactions() {
    FrmTarvelo* w = ouvre();
    Session& s = Session::instance();
    w->Combo1->setCurrentIndex(2);
    emit w->Combo1->activated(2);
    QCOMPARE(w->Text3->text(), QString("10"));
    w->Text3->setText("20");
    w->Text1->setText("1.5");
    QCOMPARE(w->Text3->text(), QString("20"));  // a longer strip keeps its length
    w->Text1->setText("2.5");
    QCOMPARE(w->Text3->text(), QString("25"));
    w->Combo1->setCurrentIndex(3);
    emit w->Combo1->activated(3);
    QCOMPARE(w->Text3->text(), QString("2.5"));
    QVERIFY(w->Text3->isHidden());
    QVERIFY(w->Text20->isHidden());
    QCOMPARE(w->Label44->text(), QString("MD :"));
    QCOMPARE(w->Label1->text(), s.TabTXT(863));
    w->Text21->setText("0.5");
    QCOMPARE(w->Label22->text(), QString("( D= 1.5 m )"));
  }
  // "Evaluer" draws the profile and, once De is known, the zone at ple* below the base.
  void chartAfterEvaluation() {
    FrmTarvelo* w = ouvre();
    remplitProfil(w, {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-5", "1500", "15000"}});
    w->SSTab1->setCurrentIndex(1);
    clic(w->Command31);  // the chart from the grid alone
    auto cellule = [w](std::size_t r, std::size_t c) -> std::optional<double> {
      const charts::DonneesGraphe& t = w->tvqChart->modele().donnees();
      if (r >= t.size() || c >= t[r].size()) return std::nullopt;
      if (const double* v = std::get_if<double>(&t[r][c])) return *v;
      return std::nullopt;
    };
    // Series s: X in column s - 1, Y in column s.
    QCOMPARE(cellule(2, 0), std::optional<double>(1200));
    QCOMPARE(cellule(2, 1), std::optional<double>(-2));
    QVERIFY(!cellule(1, 2));  // no zone before the evaluation
    clic(w->Command8);
    const ResultatsTarvelo& r = w->resultats();
    QVERIFY(r.Ple_Etoile_Tarvelo > 0);
    QCOMPARE(w->tvqChart->modele().donnees().size(), std::size_t{5});
    for (std::size_t k = 1; k <= 3; ++k) QCOMPARE(cellule(k, 2), std::optional<double>(r.Ple_Etoile_Tarvelo));
    QCOMPARE(cellule(1, 3), std::optional<double>(-1));
    QCOMPARE(cellule(3, 3), std::optional<double>(-1 - 1.5 * r.Largeur_Reduite_Tarvelo));
    QCOMPARE(cellule(3, 0), std::optional<double>(1500));
    const charts::ModeleGraphe& m = w->tvqChart->modele();
    // Pressures from 0, as the printed chart shows them.
    QCOMPARE(m.echelleTracee(charts::kAxeX).minimum, 0.0);
    // Each level line is named once: the initial ground at its left end above the line, the
    // final ground and the base at the right end, above and below it.
    struct Nom {
      int courbe, ligne, texte, place;
    } noms[] = {{5, 1, 870, 0}, {6, 3, 869, 0}, {3, 3, 868, 1}};
    for (const Nom& k : noms) {
      QCOMPARE(QString::fromStdString(m.etiquettePoint(k.courbe, k.ligne)), Session::instance().TabTXT(k.texte));
      const charts::Serie* serie = m.serie(2 * k.courbe - 1);
      QVERIFY(serie && !serie->etiquettes.actives);
      QCOMPARE(serie->etiquettes.emplacement, k.place);
      for (int r = 0; r < m.nbLignes(); ++r)
        if (r != k.ligne) QVERIFY(m.etiquettePoint(k.courbe, r).empty());
    }
    // Moving the mouse over the chart gives its status hint.
    Session::instance().Aide_Barre_Etat("");
    QWidget* surface = w->tvqChart->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), surface->mapToGlobal(QPointF(21, 21)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    QCOMPARE(main_->panel(2)->text(), Session::instance().TabTXT(840).trimmed());
  }

  // After a run refused for a level out of order, the level corrected and validated: the chart
  // draws the profile stored, as the 3D view does, without waiting for "Evaluer".
  void validerRedrawsTheChart() {
    FrmTarvelo* w = ouvre();
    remplitProfil(w, {{"0", "300", "3000"}, {"-2", "800", "9000"}, {"-0.5", "1600", "20000"}});
    auto niveaux = [w] {
      std::vector<double> l;
      const charts::ModeleGraphe& m = w->tvqChart->modele();
      for (int r = 0; r < m.nbLignes(); ++r)
        if (const auto v = m.valeur(r, 1)) l.push_back(*v);
      return l;
    };
    auto trace = [&](double cote) {
      const std::vector<double> l = niveaux();
      return std::find(l.begin(), l.end(), cote) != l.end();
    };
    clic(w->Command10);
    QVERIFY(!messages().isEmpty());
    GridAdapter(w->Grid1).setTextMatrix(3, 2, "-3");
    dialogs_->messages.clear();
    const int avant = refreshes_;
    clic(w->Command2);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(" | ")));
    QCOMPARE(donnees().Nb_Profil_Tarvelo, 3);
    QVERIFY(trace(-3));
    QVERIFY(!trace(-0.5));
    QCOMPARE(refreshes_, avant + 1);
  }

  // The sketch follows the kind however it changes; ticking DTU re-reads B, L, e and e'.
  void sketchDtuAndEnterInTheGrid() {
    FrmTarvelo* w = ouvre();
    const QImage avant = w->Picture1->pixmap().toImage();
    w->Combo1->setCurrentIndex(1);  // from code, no click
    QVERIFY(w->Picture1->pixmap().toImage() != avant);

    w->Combo1->setCurrentIndex(0);
    w->Text1->setText("2");
    w->Text3->setText("5");
    w->Text19->setText("0.25");  // e, set without a key-up reaction
    w->Check1->click();
    QVERIFY(!w->Frame2->isEnabled());
    QCOMPARE(w->resultats().Largeur_Reduite_Tarvelo, 1.5);
    QCOMPARE(w->resultats().Longueur_Reduite_Tarvelo, 5.0);

    w->SSTab1->setCurrentIndex(1);
    GridAdapter g(w->Grid1);
    w->Grid1->setFocus();
    w->Grid1->setCurrentCell(3, 2);
    QTest::keyClick(w->Grid1, Qt::Key_Return);
    QCOMPARE(w->Grid1->currentRow(), 4);
    QCOMPARE(w->Grid1->currentColumn(), 2);
    QTest::keyClick(w->Grid1, Qt::Key_Enter);
    QCOMPARE(w->Grid1->currentRow(), 5);
    QCOMPARE(g.TextMatrix(3, 2), QString());
  }
  // Each help button shows its shipped figure, drawn, at the button's size.
  void helpButtonsShowTheirFigures() {
    const std::filesystem::path aide = folder_->program() / "aide";
    std::filesystem::create_directories(aide);
    for (const char* f : {"tvq1.svg", "tvq2.svg", "tvq3.svg", "tvq4.svg"})
      std::filesystem::copy_file(std::filesystem::path(GELVA_DATA_DIR) / "aide" / f, aide / f);
    FrmTarvelo* w = ouvre();
    w->Option1->click();  // slope "Oui" shows its help button
    const std::pair<QPushButton*, QSize> boutons[] = {
        {w->Command1, twips::size(5985, 5625)},  {w->Command39, twips::size(5655, 6840)},
        {w->Command40, twips::size(5655, 6840)}, {w->Command42, twips::size(10590, 4980)},
        {w->Command43, twips::size(6840, 4260)}};
    for (const auto& [bouton, taille] : boutons) {
      bouton->click();
      Form19* f = Session::instance().windowAs<Form19>("Form19");
      QVERIFY2(f, qPrintable(bouton->objectName()));
      QVERIFY2(!f->Image1()->pixmap().isNull(), qPrintable(bouton->objectName()));
      QWidget* cadre = f->parentWidget() ? f->parentWidget() : f;
      QCOMPARE(cadre->size(), taille);
    }
  }
};

QTEST_MAIN(FrmTarveloTest)
#include "frm_tarvelo_uitest.moc"
