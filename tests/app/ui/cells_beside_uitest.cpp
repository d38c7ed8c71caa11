// Cells of a grid whose lines carry grids beside them (a pile's properties and forces, a layer's
// degrees, supplements, imposed settlements, HALIKO's curves), copied and pasted or cleared with
// the Delete key, chosen as one cell, as part of a line, or as whole lines (from the row label or
// across the line): only whole lines take their lines beside with them; cells are texts only.
// Each cell stores the window, saves, opens the project again and reads back what stands beside.
#include "app/ui/rows_matrix.h"
#include "calc/calvorin/ui/form3.h"

using namespace gelva;
using namespace gelva::testing;
namespace L = gelva::testing::lignes;

namespace {

enum class Choix {
  Cellule,       // column 1 clicked
  Partie,        // columns 1 and 2, click and shift-click
  Ligne,         // the row's label clicked
  LigneAuGlisse  // column 1 to the last column shown, click and shift-click
};

const char* nomChoix(Choix c) {
  const char* noms[] = {"une cellule", "une partie de ligne", "la ligne par son etiquette", "la ligne sur toute sa largeur"};
  return noms[int(c)];
}

bool ligneEntiere(Choix c) { return c == Choix::Ligne || c == Choix::LigneAuGlisse; }

void shiftClique(QTableWidget* g, int ligne, int colonne) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, gestes::centre(g, ligne, colonne));
}

void choisit(QTableWidget* g, int ligne, Choix c) {
  switch (c) {
    case Choix::Cellule:
      gestes::clique(g, ligne, 1);
      break;
    case Choix::Partie:
      gestes::clique(g, ligne, 1);
      shiftClique(g, ligne, 2);
      break;
    case Choix::Ligne:
      gestes::choisitLigne(g, ligne);
      break;
    case Choix::LigneAuGlisse: {
      int derniere = g->columnCount() - 1;
      while (derniere > 1 && g->isColumnHidden(derniere)) --derniere;
      gestes::clique(g, ligne, 1);
      shiftClique(g, ligne, derniere);
      break;
    }
  }
}

// What stands beside rows 1 to 3 of the grid, read from the window: each cell of the grids beside
// ("Grid5:2") and the curve the row carries.
using Cote = std::map<QString, QString>;

std::vector<Cote> cotes(const L::Grille& g, QWidget* w) {
  std::vector<Cote> out(3);
  for (int r = 1; r <= 3; ++r) {
    for (const auto& [nom, decalage] : g.decalages) {
      const GridAdapter v(L::grilleDe(w, nom.c_str()));
      for (int c = 1; c < v.Cols(); ++c) out[size_t(r - 1)][q(nom) + ":" + QString::number(c)] = v.TextMatrix(r + decalage, c);
    }
    if (g.enPlus) out[size_t(r - 1)]["courbe"] = g.enPlus(r);
  }
  return out;
}

QString montre(const std::vector<Cote>& lignes) {
  QStringList out;
  for (const Cote& c : lignes) {
    QStringList t;
    for (const auto& [k, v] : c) t << k + "=" + v;
    out << t.join(" ");
  }
  return out.join("\n    ");
}

const L::Grille& grille(const char* nom) {
  for (const L::Grille& g : L::grilles())
    if (QString(g.nom) == nom) return g;
  qFatal("grille absente");
}

const char* const kGrilles[] = {"QUENDRA, liaison et proprietes des pieux", "CALVORIN, choix de couche et degres",
                                "DORIMA, choix de couche et supplements", "HALIKO, choix KFR et tassements imposes",
                                "HALIKO, courbes"};

// Rows A, B, C stored; row 3 chosen and copied, pasted on row 1 (clicked in column 1), row 1
// mended as the matrix mends a pasted row; Valider, save, opened again.
struct Issue {
  std::vector<Cote> cotes;
  QString faute;
};

Issue joue(const L::Grille& g, std::optional<Choix> choix) {
  ProgramBench b;
  QWidget* w = L::prepare(g, b);
  if (!w) return {{}, "A, B et C non stockees"};
  QTableWidget* premiere = L::grilleDe(w, g.grille);
  if (choix) {
    choisit(premiere, 3, *choix);
    if (!gestes::commande(premiere, 3, 1, "Copier")) return {{}, "pas de Copier"};
    gestes::clique(premiere, 1, 1);
    b.dialogs->answers = {MsgAnswer::Yes};
    if (!gestes::commande(premiere, 1, 1, "Coller")) return {{}, "pas de Coller"};
    b.dialogs->answers.clear();
  }
  L::tapeCellules(g, w, 1, g.apresCollage[0]);
  b.dialogs->messages.clear();
  if (!L::stocke(g, b)) {
    QString t = "Valider refuse:";
    for (const auto& m : b.dialogs->messages) t += " " + m.text;
    return {{}, t};
  }
  L::relit(g, b);
  return {cotes(g, L::fenetreDe(g)), {}};
}

// The cells beside row 1 that read what the mending typed, there or in the first grid (a level
// shown again beside): they read it whatever came before.
void oteTapees(const L::Grille& g, const Cote& reference, std::vector<Cote*> lignes) {
  std::vector<QString> cles;
  for (const auto& [nom, colonne, texte] : g.apresCollage[0]) {
    if (QString(nom) != g.grille) cles.push_back(QString(nom) + ":" + QString::number(colonne));
    for (const auto& [k, v] : reference)
      if (v == texte) cles.push_back(k);
  }
  for (Cote* c : lignes)
    for (const QString& k : cles) c->erase(k);
}

// CALVORIN's times (one data row, in column mode) beside the degrees of its two layers: times
// 100 and 200, degrees 50/80 and 70/75.
struct Temps {
  ProgramBench b;
  Form3* f = nullptr;

  Temps() {
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/calvorin/remblai_projet.cvr");
    b.main->trigger("Ouvrir_Calvorin");
    f = b.s().windowAs<Form3>("Form3");
    if (!f) return;
    f->SSTab1->setCurrentIndex(Form3::kOngletDates);
    gestes::tape(f->Grid3, 1, 2, "200");
    gestes::tape(f->Grid4, 1, 2, "70");
    gestes::tape(f->Grid4, 2, 2, "75");
  }

  // Valider, save, open again: the times, then the degrees of each time, layer after layer.
  QString relu() {
    b.dialogs->messages.clear();
    if (!gestes::appuie(f->findChild<QPushButton*>("Command3")) || b.s().Code_Erreur_Saisie != 0) {
      QString t = "Valider refuse:";
      for (const auto& m : b.dialogs->messages) t += " " + m.text;
      return t;
    }
    b.saveAs("temps.gvx");
    b.dialogs->files.push_back(QString::fromStdString(b.project("temps.gvx").string()));
    b.main->trigger("Ouvrir_Projet");
    b.main->trigger(q(moduleInfo(ModuleId::Calvorin).show.name));
    f = b.s().windowAs<Form3>("Form3");
    if (!f) return "pas de fenetre";
    const GridAdapter t(f->Grid3), d(f->Grid4);
    QStringList out;
    for (int j = 1; j <= 2; ++j) out << t.TextMatrix(1, j) + ": " + d.TextMatrix(1, j) + " " + d.TextMatrix(2, j);
    return out.join(" / ");
  }
};

}  // namespace

class CellsBesideTest : public QObject {
  Q_OBJECT
  std::map<QString, Issue> references_;

 private slots:
  void copieEtColle_data() {
    QTest::addColumn<QString>("grille");
    QTest::addColumn<int>("choix");
    for (const char* g : kGrilles)
      for (const Choix c : {Choix::Cellule, Choix::Partie, Choix::Ligne, Choix::LigneAuGlisse})
        // HALIKO's curve layers show two cells: both are the whole line.
        if (c != Choix::Partie || QString(g) != "HALIKO, courbes")
        QTest::newRow((std::string(g) + " | " + nomChoix(c)).c_str()) << QString(g) << int(c);
  }

  // Row 3 chosen and pasted on row 1: what stands beside row 1 is its own, unless whole lines
  // were copied, which bring row 3's; rows 2 and 3 keep theirs.
  void copieEtColle() {
    QFETCH(QString, grille);
    QFETCH(int, choix);
    const L::Grille& g = ::grille(qPrintable(grille));
    if (!references_.count(grille)) references_[grille] = joue(g, std::nullopt);
    const Issue& ref = references_[grille];
    QVERIFY2(ref.faute.isEmpty(), qPrintable(ref.faute));
    const Issue vu = joue(g, Choix(choix));
    QVERIFY2(vu.faute.isEmpty(), qPrintable(vu.faute));
    std::vector<Cote> attendu = ref.cotes;
    std::vector<Cote> lu = vu.cotes;
    if (ligneEntiere(Choix(choix))) {
      attendu[0] = ref.cotes[2];
      // A pasted row is a new row: it carries no curve of its own.
      if (attendu[0].count("courbe")) attendu[0]["courbe"] = "courbe";
    }
    oteTapees(g, ref.cotes[0], {&attendu[0], &lu[0]});
    QVERIFY2(lu == attendu, qPrintable("\n  lu:      " + montre(lu) + "\n  attendu: " + montre(attendu)));
  }

  // CALVORIN's times: time 1 copied onto time 2 (then retyped 150), or time 2 cleared with the
  // Delete key (then retyped 200), chosen as one cell, as both times, or as its column from its
  // heading. Only the column chosen takes its degrees along.
  void temps_data() {
    QTest::addColumn<bool>("colle");
    QTest::addColumn<int>("choix");  // 0 one cell, 1 both times, 2 the column's heading
    QTest::addColumn<QString>("attendu");
    QTest::newRow("temps 1 colle sur le 2, une cellule") << true << 0 << "100: 50 80 / 150: 70 75";
    QTest::newRow("temps 1 colle sur le 2, par son entete") << true << 2 << "100: 50 80 / 150: 50 80";
    QTest::newRow("temps 2 efface, une cellule") << false << 0 << "100: 50 80 / 200: 70 75";
    QTest::newRow("temps 1 et 2 effaces") << false << 1 << "100: 50 80 / 200: 70 75";
    QTest::newRow("temps 2 efface par son entete") << false << 2 << "100: 50 80 / :  ";
  }

  void temps() {
    QFETCH(bool, colle);
    QFETCH(int, choix);
    QFETCH(QString, attendu);
    Temps t;
    QVERIFY(t.f);
    QTableWidget* g = t.f->Grid3;
    const int source = colle ? 1 : 2;
    if (choix == 2)
      gestes::clique(g, 0, source);
    else {
      gestes::clique(g, 1, choix == 1 ? 1 : source);
      if (choix == 1) shiftClique(g, 1, 2);
    }
    if (colle) {
      QVERIFY(gestes::commande(g, 1, source, "Copier"));
      gestes::clique(g, 1, 2);
      QVERIFY(gestes::commande(g, 1, 2, "Coller"));
      gestes::tape(g, 1, 2, "150");
    } else {
      gestes::efface(g);
      if (choix == 1) gestes::tape(g, 1, 1, "100");
      if (choix != 2) gestes::tape(g, 1, 2, "200");
    }
    QCOMPARE(t.relu(), attendu);
  }
};

QTEST_MAIN(CellsBesideTest)
#include "cells_beside_uitest.moc"
