/*
 * Sets up a chart model, fills it, reads its extremes and answers what the menus and dialogs ask.
 * Everything works on the ModeleGraphe passed in, with no state kept here. The table is laid out
 * in pairs of columns, X then Y, and both the naming of curves and the search for extremes rest on
 * that layout. The maximum and minimum functions share one scan, extremeX, and differ in the
 * comparison they hand it.
 */
#include "charts/services_graphe.h"

#include <cmath>
#include <optional>
#include <variant>

#include "base/number_forms.h"

namespace gelva::charts {

namespace {

constexpr int kLegendeAuPied = 6;  // the legend's place across the chart's foot, in the middle

void formatSeries(ModeleGraphe& g) {
  // The series the chart holds now, less the last one.
  for (int i = 1; i <= g.nbSeries() - 1; ++i) {
    Serie* s = g.serie(i);
    s->marquesAuto = false;
    s->styleTrait = 1;
    s->largeurTrait = 30;
  }
}

// The extreme of the X columns' cells as their texts read back; none when no cell holds a value
// the chart can draw. A number reads back through its text, which keeps the order of numbers:
// of the number cells, only the extreme one is written out and read back.
template <typename Compare>
std::optional<double> extremeX(const ModeleGraphe& g, Compare better) {
  // Two candidates run side by side: courant for values already read back from text, nombre for
  // raw numbers not yet converted. They meet at the end, once the best raw number has gone through
  // its text.
  std::optional<double> courant;
  std::optional<double> nombre;
  auto garde = [&](double v) {
    if (tracable(v) && (!courant || better(v, *courant))) courant = v;
  };
  auto gardeNombre = [&](double v) {
    if (tracable(v) && (!nombre || better(v, *nombre))) nombre = v;
  };
  if (const TableNombres* nombres = g.nombresSeuls()) {
    // A table of numbers: its abscissas read where they are kept.
    const std::vector<double>& v = nombres->valeurs();
    // The values lie row after row, so a step of one width reaches the next row: with 4 columns,
    // offsets 0 and 2 of each row are read. A table without columns holds no values, so the zero
    // step is never taken.
    const size_t largeur = nombres->colonnes();
    for (size_t ligne = 0; ligne < v.size(); ligne += largeur)
      for (size_t i = ligne; i < ligne + largeur; i += 2) gardeNombre(v[i]);
  } else {
    for (int r = 0; r < g.nbLignes(); ++r)
      for (int c = 0; c < g.nbColonnes(); c += 2) {
        const Cellule cellule = g.cellule(r, c);
        if (const double* v = std::get_if<double>(&cellule)) gardeNombre(*v);
        else if (const std::string* t = std::get_if<std::string>(&cellule); t && !t->empty()) garde(valeurTexte(*t));
      }
  }
  // The best number is compared with the text cells only after its own round trip through text, so
  // both kinds are judged in the same form. It must also pass the drawable test again as read
  // back.
  if (nombre) garde(Val(CStr(*nombre)));
  return courant;
}

}  // namespace

void Init_Graphique(ModeleGraphe& g, int16_t type, const std::string& titre, const std::string& titreX,
                    const std::string& titreY, bool legende, int16_t flag, float rapport) {
  g.typeGraphe = type;
  g.titre.emplacement = 1;
  g.titre.styleCadre = 1;
  g.titre.largeurCadre = 1;
  g.axes[kAxeY].policeTitre.nom = "Arial";
  g.axes[kAxeX].policeTitre.nom = "Arial";
  g.titre.police.nom = "Arial";
  g.titre.police.taille = 9;
  g.axes[kAxeY].croisementAutomatique = false;
  g.titre.texte = titre;
  g.legende.remplissage = 1;
  g.legende.couleurFond = RGB(200, 200, 200);
  g.legende.visible = legende;
  g.legende.emplacement = 4;
  g.axes[kAxeX].titre = titreX;
  g.axes[kAxeY].titre = titreY;
  for (Axe& a : g.axes) a.stylePrincipal = a.styleSecondaire = 1;
  // Reaches the series present at this moment, since the loop counts them when it is called.
  formatSeries(g);
  g.fond.couleur = kBlanc;
  g.axes[kAxeY].croisementAutomatique = false;
  g.axes[kAxeY].croisement = 0;
  // Any other flag leaves the X axis crossing as the model had it.
  if (flag == 1) {
    g.axes[kAxeX].croisementAutomatique = false;
    g.axes[kAxeX].croisement = -1000000;
  }
  g.rapportTrace = rapport == 0 ? kRapportTraceDefaut : rapport;
  g.legende.remplissage = 1;
  g.axes[kAxeY].policeTitre = {"Arial", 7};
  g.axes[kAxeX].policeTitre = {"Arial", 7};
}

namespace {
void montreMarques(ModeleGraphe& g, int16_t& serieCourante, bool marques) {
  if (!marques) return;
  // The caller's variable is itself the loop counter, which is why it ends one past the last
  // series: 4 series leave it at 5, none leaves it at 1. Without markers it is not touched.
  for (serieCourante = 1; serieCourante <= g.nbSeries(); ++serieCourante) g.serie(serieCourante)->marquesVisibles = true;
}
}  // namespace

void Affecte_Donnees(ModeleGraphe& g, const DonneesGraphe& donnees, int16_t& serieCourante, bool marques) {
  // The table goes in before the markers, because montreMarques counts the series the chart holds
  // after it.
  g.setDonnees(donnees);
  montreMarques(g, serieCourante, marques);
}

void Affecte_Nombres(ModeleGraphe& g, TableNombres donnees, int16_t& serieCourante, bool marques) {
  g.setNombres(std::move(donnees));
  montreMarques(g, serieCourante, marques);
}

namespace {
std::optional<double> maxX(const ModeleGraphe& g) { return extremeX(g, [](double v, double c) { return v > c; }); }
std::optional<double> minX(const ModeleGraphe& g) { return extremeX(g, [](double v, double c) { return v < c; }); }
}  // namespace

void Nomme_Courbes(ModeleGraphe& g, const std::vector<std::string>& noms) {
  // Names go on the Y columns: the first name to column 1, the second to column 3.
  for (size_t e = 0; e < noms.size(); ++e) g.setEtiquetteColonne(static_cast<int>(2 * e + 1), noms[e]);
  const bool plusieurs = g.nbCourbes() >= 2;
  // The legend's visibility is tested before the next line changes it. In the other order a legend
  // just switched on would look already shown, and would never be moved to the foot.
  if (plusieurs && !g.legende.visible) g.legende.emplacement = kLegendeAuPied;
  g.legende.visible = plusieurs;
}

// Single precision holds about seven digits, so 16777217 comes back as 16777216; Extremes_Donnees
// keeps the double.
float Max_Donnees(const ModeleGraphe& g) { return static_cast<float>(maxX(g).value_or(0)); }
float Min_Donnees(const ModeleGraphe& g) { return static_cast<float>(minX(g).value_or(0)); }
std::optional<std::pair<double, double>> Extremes_Donnees(const ModeleGraphe& g) {
  const std::optional<double> minimum = minX(g), maximum = maxX(g);
  if (!minimum || !maximum) return std::nullopt;
  return std::pair{*minimum, *maximum};
}

std::string Texte_Max_Min(const ModeleGraphe& g) {
  // The general form of a double, always with a point.
  return "Max = " + CStr(maxX(g).value_or(0)) + " Min = " + CStr(minX(g).value_or(0));
}

// Resets the legend, scales, grid, backdrop and series pens, and leaves titles, fonts, axis
// crossings and plot ratio alone. The legend goes to place 3 here, where Init_Graphique uses 4.
void Format_Defaut(ModeleGraphe& g) {
  g.legende.visible = true;
  g.legende.emplacement = 3;
  g.axes[kAxeX].echelle.automatique = true;
  g.axes[kAxeY].echelle.automatique = true;
  g.fond.couleur = kBlanc;
  for (Axe& a : g.axes) a.stylePrincipal = a.styleSecondaire = 1;
  formatSeries(g);
}

// Red sits in the lowest byte, then green, then blue: 0xC8640A gives 10, 100 and 200. The masks
// drop whatever lies above the byte read.
int16_t Rouge(int32_t c) { return static_cast<int16_t>(c & 255); }
int16_t Vert(int32_t c) { return static_cast<int16_t>((c >> 8) & 255); }
int16_t Bleu(int32_t c) { return static_cast<int16_t>((c >> 16) & 255); }

bool Couleur_Courbe(ModeleGraphe& g, int serie, Couleur couleur) {
  Serie* s = g.serie(serie);
  if (!s) return false;
  // Rebuilding the colour from its three components leaves out the top byte, as the mask in
  // Couleur_Fond does.
  s->couleurPoints = RGB(Rouge(static_cast<int32_t>(couleur)), Vert(static_cast<int32_t>(couleur)),
                         Bleu(static_cast<int32_t>(couleur)));
  return true;
}

void Couleur_Fond(ModeleGraphe& g, Couleur couleur) { g.fond.couleur = couleur & 0xFFFFFF; }

std::optional<int> Libelle_Menu_Format(int16_t element) {
  switch (element) {
    case 0: return 932;
    case 1: return 933;
    case 2: return 934;
    case 5: return 935;
    case 6: return 936;
    case 7: return 937;
    default: return std::nullopt;
  }
}

// Two answers differ here: an entry with visible false hides the colour command, while nullopt
// leaves it as it stands. Kind 3 is known here but has no caption in Libelle_Menu_Format.
std::optional<EntreeCouleur> Libelle_Menu_Couleur(int16_t element) {
  switch (element) {
    case 0: case 2: case 3: case 5: case 6: return EntreeCouleur{false, 0};
    case 1: return EntreeCouleur{true, 938};
    case 7: return EntreeCouleur{true, 939};
    default: return std::nullopt;
  }
}

std::vector<std::string> taillesPolices() {
  std::vector<std::string> t;
  for (int i = 4; i <= 15; ++i) t.push_back(std::to_string(2 * i));
  return t;
}

std::vector<int> entreesStylesPolice() { return {1031, 1032, 1033}; }

std::vector<std::string> Remplit_Tailles() {
  std::vector<std::string> t;
  for (int i = 4; i <= 72; i += 2) t.push_back(std::to_string(i));
  return t;
}

std::vector<int> entreesMarques() {
  std::vector<int> e;
  for (int i = 912; i <= 921; ++i) e.push_back(i);
  // 247 takes the eleventh place, between 921 and 923, so an entry number cannot be worked out
  // from its list position by adding 912.
  e.push_back(247);
  for (int i = 923; i <= 927; ++i) e.push_back(i);
  return e;
}

bool Est_Numerique(std::string& texte) {
  // The caller's text stays trimmed even when the answer is false.
  texte = Trim(texte);
  return isNumber(texte);
}

}  // namespace gelva::charts
