#include "calc/haliko/saisie_haliko.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"
#include "calc/haliko/section_haliko.h"
#include "soildb/layer_references.h"
#include "calc/haliko/courbes_haliko.h"
#include "calc/haliko/loi_haliko.h"
#include "widgets/filled_rows.h"

namespace gelva::haliko {
namespace {

// Grid fault code -> message, tab.
constexpr std::array<LieuFauteGrille, 6> kLieux{{{0, 0}, {27, 3}, {28, 2}, {29, 2}, {30, 4}, {31, 5}}};

std::string cellule(const modules::GridTexts& g, int r, int c) { return Trim(g.TextMatrix(r, c)); }

// Imposed settlements that are not one at the pile head (row 1) and one at the base of each of
// the `couches` layers: the rows that lack one and those that hold one beyond, the first of
// them the cell shown.
FauteCellule fauteTassements(const modules::GridTexts& g, int couches) {
  FauteCellule f;
  f.colonne = 2;
  f.defaut = DefautValeur::Vide;
  f.message = {{kLieux[kGrilleTassements].message, {}}};
  std::string manquantes, enTrop;
  for (int r = 1; r < g.Rows(); ++r) {
    const bool vide = cellule(g, r, 2).empty();
    std::string* liste = r <= couches + 1 ? (vide ? &manquantes : nullptr) : (vide ? nullptr : &enTrop);
    if (!liste) continue;
    *liste += (liste->empty() ? "" : ", ") + std::to_string(r);
    if (f.ligne == 0) f.ligne = r;
  }
  for (const auto& [numero, liste] : {std::pair{kMessageTassementsManquants, manquantes}, {kMessageTassementsEnTrop, enTrop}})
    if (!liste.empty()) f.message.insert(f.message.end(), {{0, "\n"}, {numero, {}}, {0, liste}});
  if (f.ligne == 0) f.ligne = 1;
  return f;
}

}  // namespace

LieuFauteGrille lieuFauteGrille(int code) { return codeDeGrille(code) ? kLieux[static_cast<size_t>(code)] : LieuFauteGrille{}; }

int coucheAffichee(const std::string& label17) { return std::clamp(toInt(std::clamp(Val(label17), -1e9, 1e9)), 1, kMaxCouches); }

void affecte(DonneesHaliko& d, const soildb::BaseSols& base, EcranHaliko& e, GrillesHaliko& g) {
  const int n = std::clamp(d.Nb_Couches_Haliko, 0, kMaxCouches);
  e.Text1 = d.Titre_Haliko;
  e.Option1 = d.Type_Section_Haliko == 0;
  // The law stored, which the block keeps: a pressuremeter pile whose first EM is 0 stays one.
  e.Option3 = d.Loi_Frottement_Haliko == kPointParPoint;
  e.Text3 = d.Diametre_Haliko;
  e.Text2 = d.Section_Haliko;
  e.Text4 = d.Perimetre_Haliko;
  e.Check1 = Val(d.Module_Young_Haliko) == 0;
  // A modulus that varies along the pile hides the field: it keeps no text of before, which
  // would join what is typed once the box is cleared.
  e.Text5 = e.Check1 ? std::string() : d.Module_Young_Haliko;
  e.Text9 = d.Inclinaison_Haliko;
  e.Option5 = d.Refoulement_Haliko == 0;
  e.Combo1 = d.Famille_Haliko;

  if (e.Option3 && n > 0) {
    for (int r = 1; r <= n; ++r) {
      const CoucheHaliko& c = d.Couches[static_cast<size_t>(r)];
      g.Grid2.setTextMatrix(r, kBase2, c.Cote_Base_Haliko);
      g.Grid2.setTextMatrix(r, kSubdivision2, c.Subdivision_Haliko);
      g.Grid2.setTextMatrix(r, kModule2, c.Module_Young_Couche_Haliko);
    }
    const CoucheHaliko& c1 = d.Couches[1];
    const int points = std::clamp(c1.Nb_Points_Courbe_Haliko.value_or(0), 0, kMaxPointsCourbe);
    for (size_t k = 1; k <= static_cast<size_t>(points); ++k) {
      g.Grid3.setTextMatrix(static_cast<int>(k), 1, c1.Courbe_Y_Haliko[k]);
      g.Grid3.setTextMatrix(static_cast<int>(k), 2, c1.Courbe_Qs_Haliko[k]);
    }
  }
  // Grid3 shows layer 1's curve: the label says so, so the next validation stores it there.
  e.Label17 = std::to_string(1);
  // Each layer row of the law's grid carries its curve, whichever the law: it goes with the row
  // into the other law's grid when that law is chosen. A row past the layers carries none,
  // whatever the data keep there (a reset keeps the curves of the layers left), so a layer typed
  // there starts without one. The point law's layers hold no database layer nor pressuremeter
  // value: their rows carry none.
  modules::GridTexts& couches = e.Option3 ? g.Grid2 : g.Grid1;
  for (int r = 1; r < couches.Rows() && r <= kMaxCouches; ++r)
    porteCourbe(couches, r, r <= n ? d.Couches[static_cast<size_t>(r)] : CoucheHaliko{});
  marqueCourbeMontree(couches, 1);

  if (!e.Option3 && n > 0) {
    const auto& refs = base.Ref_Sols[kRefSolsHaliko];
    for (int r = 1; r <= n; ++r) {
      const CoucheHaliko& c = d.Couches[static_cast<size_t>(r)];
      const int ref = std::clamp<int>(refs[static_cast<size_t>(r)], 0, soildb::kMaxSols);
      g.Grid1.setTextMatrix(r, kNom, soildb::nomAffiche(base, ref));
      g.Grid1.setTextMatrix(r, kBase, c.Cote_Base_Haliko);
      g.Grid1.setTextMatrix(r, kSubdivision, c.Subdivision_Haliko);
      g.Grid1.setTextMatrix(r, kEM, c.EM_Haliko);
      g.Grid1.setTextMatrix(r, kQs, c.Qs_Limite_Haliko);
      g.Grid1.setTextMatrix(r, kKFR, c.KFR_Haliko);
      g.Grid1.setTextMatrix(r, kModule1, c.Module_Young_Couche_Haliko);
    }
    soildb::porteLiens(g.Grid1, refs, n);
  }

  const int loi = d.Loi_Pointe_Haliko;
  if (loi >= kPointeMonnet && loi <= 0) {
    e.Text7 = d.Contrainte_Pointe_Haliko;
    e.optionPointe = loi == 0 ? 1 : -loi;
  } else {
    e.Text7.clear();
    const int points = std::clamp(loi, 0, kMaxPointsPointe);
    for (size_t k = 1; k <= static_cast<size_t>(points); ++k) {
      g.Grid4.setTextMatrix(static_cast<int>(k), 1, d.Y_Pointe_Haliko[k]);
      g.Grid4.setTextMatrix(static_cast<int>(k), 2, d.Q_Pointe_Haliko[k]);
    }
  }

  e.Check2 = d.Avec_Tassement_Impose_Haliko == 0;
  e.Text6 = d.Ponderation_Haliko;
  if (d.Avec_Tassement_Impose_Haliko == 1) {
    d.Couches[0].Cote_Base_Haliko = d.Cote_Tete_Haliko;
    for (int i = 1; i <= n + 1; ++i) {
      g.Grid5.setTextMatrix(i, 1, d.Couches[static_cast<size_t>(i - 1)].Cote_Base_Haliko);
      g.Grid5.setTextMatrix(i, 2, Trim(d.Tassement_Impose_Haliko[static_cast<size_t>(i)]));
    }
  }

  e.Text8 = d.Cote_Tete_Haliko;
  e.Text14 = d.Critere_Convergence_Haliko;
  e.optionImpression = d.Type_Impression_Haliko == 0 ? 1 : 2;
  e.Text13 = d.NPAS_Haliko;
  e.Text12 = d.YPMIN_Haliko;
  e.Text11 = d.YPMAX_Haliko;
  e.Text10 = d.Charge_Service_Haliko;
}

void nettoyer(GrillesHaliko& g) {
  for (modules::GridTexts* grid : {&g.Grid1, &g.Grid2, &g.Grid3, &g.Grid4, &g.Grid5})
    for (int r = 1; r < grid->Rows(); ++r)
      for (int c = 1; c < grid->Cols(); ++c) grid->setTextMatrix(r, c, "");
}

ResultatVerifier Verifier(const GrillesHaliko& g, int loi, bool tassements, bool moduleVariable) {
  ResultatVerifier v;
  // Counts a grid by its key column, then judges the values its counted rows need.
  auto grille = [&v](const modules::GridTexts& grid, int cle, std::vector<int> valeurs, int code, int& n) {
    bool trou = false;
    n = modules::compteLignes(grid, trou, cle);
    if (trou) {
      v.code = code;
      return false;
    }
    const MessageSaisie message{{kLieux[static_cast<size_t>(code)].message, {}}};
    auto f = premiereFauteCellule(grid, n, valeurs, message);
    // Values under the counted rows would be dropped.
    valeurs.push_back(cle);
    if (!f) f = premiereLigneHorsCompte(grid, n, valeurs, cle);
    if (f) {
      v.code = code;
      v.faute = std::move(f);
      return false;
    }
    return true;
  };
  if (loi == kPressiometrique) {
    std::vector<int> valeurs{kBase, kSubdivision, kEM, kQs, kKFR};
    if (moduleVariable) valeurs.push_back(kModule1);
    if (!grille(g.Grid1, kNom, valeurs, kGrilleCouches, v.comptes.couches)) return v;
  } else {
    std::vector<int> valeurs{kBase2, kSubdivision2};
    if (moduleVariable) valeurs.push_back(kModule2);
    if (!grille(g.Grid2, kBase2, valeurs, kGrilleSubdivisions, v.comptes.couches)) return v;
    if (!grille(g.Grid3, 1, {1, 2}, kGrilleCourbe, v.comptes.grille3)) return v;
    if (!grille(g.Grid4, 1, {1, 2}, kGrillePointe, v.comptes.grille4)) return v;
  }
  if (tassements) {
    // One settlement at the pile head and one at the base of every layer: a gap, or another
    // count, names the rows at fault.
    if (grille(g.Grid5, 2, {2}, kGrilleTassements, v.comptes.grille5) &&
        v.comptes.grille5 != v.comptes.couches + 1)
      v.code = kGrilleTassements;
    if (v.code == kGrilleTassements && !v.faute) v.faute = fauteTassements(g.Grid5, v.comptes.couches);
  }
  return v;
}

void litEcran(DonneesHaliko& d, const EcranHaliko& e, const GrillesHaliko& g, const ComptesHaliko& c,
              soildb::BaseSols& base) {
  const int n = std::clamp(c.couches, 0, kMaxCouches);
  auto& refs = base.Ref_Sols[kRefSolsHaliko];
  // The names give the references, whatever the law: Grid1's, or those Grid2's rows brought
  // from it (none for a layer the point law was given).
  auto reference = [&](int r) {
    const int ref = e.Option3 ? referencePortee(g.Grid2, r, base)
                              : soildb::referenceLue(base, soildb::lienPorte(g.Grid1, r), cellule(g.Grid1, r, kNom));
    refs[static_cast<size_t>(r)] = static_cast<int16_t>(ref);
    d.Couches[static_cast<size_t>(r)].Ref_Sol_Haliko = ref;
  };
  for (int r = 1; r <= n; ++r) reference(r);
  // The curves the layer grid's rows carry (a grid the window filled); otherwise the data's.
  auto courbesDesLignes = [&d](const modules::GridTexts& couches) {
    if (!courbesPortees(couches)) return;
    for (int r = 1; r <= kMaxCouches; ++r) {
      CoucheHaliko& couche = d.Couches[static_cast<size_t>(r)];
      if (!lisCourbe(couches, r, couche)) {
        couche.Nb_Points_Courbe_Haliko.reset();
        couche.Courbe_Y_Haliko = {};
        couche.Courbe_Qs_Haliko = {};
      }
    }
  };

  Efface_Haliko(d);
  d.Titre_Haliko = Trim(e.Text1);
  d.Type_Section_Haliko = e.Option1 ? 0 : 1;
  d.Loi_Frottement_Haliko = e.Option3 ? kPointParPoint : kPressiometrique;
  if (d.Type_Section_Haliko == 0) {
    d.Diametre_Haliko = Trim(e.Text3);
  } else {
    d.Section_Haliko = Trim(e.Text2);
    d.Perimetre_Haliko = Trim(e.Text4);
  }
  d.Module_Young_Haliko = e.Check1 ? "" : Trim(e.Text5);
  // An inclination left empty is a vertical pile: the block and the solver want a value.
  d.Inclinaison_Haliko = Trim(e.Text9).empty() ? "0" : Trim(e.Text9);
  d.Refoulement_Haliko = e.Option5 ? 0 : 1;
  d.Famille_Haliko = e.Combo1;

  d.Nb_Couches_Haliko = n;
  if (d.Loi_Frottement_Haliko == kPointParPoint) {
    for (int r = 1; r <= n; ++r) {
      CoucheHaliko& couche = d.Couches[static_cast<size_t>(r)];
      couche.Cote_Base_Haliko = cellule(g.Grid2, r, kBase2);
      couche.Subdivision_Haliko = cellule(g.Grid2, r, kSubdivision2);
      couche.Module_Young_Couche_Haliko = cellule(g.Grid2, r, kModule2);
    }
    // The curves the rows carry, moved with them; the one on screen from Grid3.
    courbesDesLignes(g.Grid2);
    CoucheHaliko& montree = d.Couches[static_cast<size_t>(ligneCourbeMontree(g.Grid2, e.Label17))];
    const int points = std::clamp(c.grille3, 0, kMaxPointsCourbe);
    montree.Nb_Points_Courbe_Haliko = points;
    for (int j = 1; j <= points; ++j) {
      montree.Courbe_Y_Haliko[static_cast<size_t>(j)] = cellule(g.Grid3, j, 1);
      montree.Courbe_Qs_Haliko[static_cast<size_t>(j)] = cellule(g.Grid3, j, 2);
    }
  } else {
    // The curves the rows carry, moved with them: kept, not shown, under this law.
    courbesDesLignes(g.Grid1);
    for (int r = 1; r <= n; ++r) {
      // Looked up again: the coherence question may have renamed the row.
      reference(r);
      CoucheHaliko& couche = d.Couches[static_cast<size_t>(r)];
      couche.Cote_Base_Haliko = cellule(g.Grid1, r, kBase);
      couche.Subdivision_Haliko = cellule(g.Grid1, r, kSubdivision);
      couche.EM_Haliko = cellule(g.Grid1, r, kEM);
      couche.Qs_Limite_Haliko = cellule(g.Grid1, r, kQs);
      couche.KFR_Haliko = cellule(g.Grid1, r, kKFR);
      couche.Module_Young_Couche_Haliko = cellule(g.Grid1, r, kModule1);
    }
  }

  const int pointe = std::clamp(c.grille4, 0, kMaxPointsPointe);
  if (pointe == 0) {
    d.Contrainte_Pointe_Haliko = Trim(e.Text7);
    d.Loi_Pointe_Haliko = e.optionPointe >= 1 && e.optionPointe <= 3 ? -e.optionPointe : 0;
  } else {
    d.Loi_Pointe_Haliko = pointe;
    for (int j = 1; j <= pointe; ++j) {
      d.Y_Pointe_Haliko[static_cast<size_t>(j)] = cellule(g.Grid4, j, 1);
      d.Q_Pointe_Haliko[static_cast<size_t>(j)] = cellule(g.Grid4, j, 2);
    }
  }

  // Imposed settlements or none, as the box shows, like every other choice of the window.
  d.Avec_Tassement_Impose_Haliko = e.Check2 ? 0 : 1;
  if (d.Avec_Tassement_Impose_Haliko == 1) {
    const std::string ponderation = Trim(e.Text6);
    d.Ponderation_Haliko = ponderation.empty() ? "1" : ponderation;
    for (int j = 1; j <= n + 1; ++j) d.Tassement_Impose_Haliko[static_cast<size_t>(j)] = cellule(g.Grid5, j, 2);
  }

  d.Cote_Tete_Haliko = Trim(e.Text8);
  d.Critere_Convergence_Haliko = Trim(e.Text14);
  d.Charge_Service_Haliko = Trim(e.Text10);
  d.Type_Impression_Haliko = e.optionImpression == 2 ? 1 : 0;
  d.NPAS_Haliko = Trim(e.Text13);
  d.YPMIN_Haliko = Trim(e.Text12);
  d.YPMAX_Haliko = Trim(e.Text11);
}

CotesAffichees cotesAffichees(const EcranHaliko& e, const GrillesHaliko& g) {
  const modules::GridTexts& couches = e.Option3 ? g.Grid2 : g.Grid1;
  const int base = e.Option3 ? static_cast<int>(kBase2) : static_cast<int>(kBase);
  const int cle = e.Option3 ? static_cast<int>(kBase2) : static_cast<int>(kNom);
  CotesAffichees c;
  bool trou = false;
  const int n = std::min(modules::compteLignes(couches, trou, cle), g.Grid5.Rows() - 2);
  c.cotes.push_back(Trim(e.Text8));
  for (int r = 1; r <= n; ++r) c.cotes.push_back(cellule(couches, r, base));
  c.lisibles = !trou && std::ranges::all_of(c.cotes, [](const std::string& z) { return isNumber(z); });
  return c;
}

std::optional<std::vector<std::string>> basesCouchesAffichees(const modules::GridTexts& grid1) {
  bool trou = false;
  const int n = modules::compteLignes(grid1, trou, kNom);
  std::vector<std::string> bases;
  for (int r = 1; r <= n; ++r) bases.push_back(cellule(grid1, r, kBase));
  if (trou || !std::ranges::all_of(bases, [](const std::string& z) { return isNumber(z); })) return std::nullopt;
  return bases;
}

void rafraichitCotes(const EcranHaliko& e, GrillesHaliko& g) {
  const CotesAffichees c = cotesAffichees(e, g);
  for (size_t k = 0; k < c.cotes.size(); ++k) g.Grid5.setTextMatrix(static_cast<int>(k) + 1, 1, c.cotes[k]);
}

}  // namespace gelva::haliko
