/*
 * Carries a chart's settings from the model to the fields of a formatting dialog and back.
 * `chargeMiseForme` picks the pages for the chart element and fills their fields; `Applique_Page`
 * works out the element again from the pages shown, checks the fields and writes them to the
 * model. The style tables serve both directions, turning a style into a list position and back.
 * For the axis pages, the fields as first loaded can be passed along, so that confirming without a
 * change does not turn an automatic scale or crossing into a fixed one.
 */
#include "charts/mise_forme.h"

#include <cmath>

#include "base/number_forms.h"
#include "charts/services_graphe.h"

namespace gelva::charts {

namespace {

// Gives -1 for a value not in the table, which the fields use for "nothing selected".
template <size_t N>
int positionDe(const std::array<int, N>& table, int valeur) {
  for (size_t i = 0; i < N; ++i)
    if (table[i] == valeur) return static_cast<int>(i);
  return -1;
}

// The reverse of `positionDe`. Position -1 gives no value, and the callers then keep the style the
// model has.
template <size_t N>
std::optional<int> valeurDe(const std::array<int, N>& table, int position) {
  if (position < 0 || position >= static_cast<int>(N)) return std::nullopt;
  return table[static_cast<size_t>(position)];
}

std::string texteNombre(double v) { return CStr(v); }
std::string texteSimple(float v) { return CStrSingle(v); }

// The order bold, italic, underlined must match the indices read in `appliqueStyles`.
StylesPolice stylesDe(const Police& p) { return {p.gras, p.italique, p.souligne}; }

void appliqueStyles(const StylesPolice& s, Police& p) {
  p.gras = s[0];
  p.italique = s[1];
  p.souligne = s[2];
}

// The bounds and divisions come from `e`, the scale as drawn, which may differ from the one stored
// in the axis. The crossing and the title come from the axis itself.
void chargeAxe(const ModeleGraphe& g, int axe, const Echelle& e, ChampsAxe& c) {
  const Axe& a = g.axes[static_cast<size_t>(axe)];
  c.coupe = texteNombre(a.croisement);
  c.maximum = texteNombre(e.maximum);
  c.minimum = texteNombre(e.minimum);
  c.principale = std::to_string(e.divisionsPrincipales);
  c.secondaire = std::to_string(e.divisionsSecondaires);
  c.titre = a.titre;
  c.police = a.policeTitre.nom;
  c.taille = texteSimple(a.policeTitre.taille);
  c.styles = stylesDe(a.policeTitre);
}

// To the nearest 16-bit integer, halves to even; none beyond the range.
std::optional<int> entier16(double v) {
  // 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding, so 32767.4 is accepted and
  // 32767.6 is not.
  const double r = RoundHalfEven(v);
  if (!std::isfinite(r) || r < -32768 || r > 32767) return std::nullopt;
  return static_cast<int>(r);
}

// The three parts of an axis page an "OK" writes each on its own: the scale, the title with
// its font, the crossing.
void appliqueEchelle(const ChampsAxe& c, Axe& a) {
  // From here on the scale counts as typed: its bounds are no longer widened to the ticks, and its
  // divisions are drawn as given.
  a.echelle.automatique = false;
  a.echelle.bornesAuPas = false;
  a.echelle.divisionsTapees = true;
  a.echelle.maximum = Val(c.maximum);
  a.echelle.minimum = Val(c.minimum);
  // A count that does not fit 16 bits leaves the present one in place.
  a.echelle.divisionsPrincipales = entier16(Val(c.principale)).value_or(a.echelle.divisionsPrincipales);
  a.echelle.divisionsSecondaires = entier16(Val(c.secondaire)).value_or(a.echelle.divisionsSecondaires);
}

void appliqueTitreAxe(const ChampsAxe& c, Axe& a) {
  a.titreVisible = true;
  a.titre = c.titre;
  // A blank title is stored but hidden.
  if (Trim(c.titre).empty()) a.titreVisible = false;
  a.policeTitre.taille = static_cast<float>(Val(c.taille));
  a.policeTitre.nom = c.police;
  appliqueStyles(c.styles, a.policeTitre);
}

// Writing a crossing also ends its automatic placement, so callers must first know that it is
// wanted.
void appliqueCroisement(const ChampsAxe& c, Axe& a) {
  a.croisementAutomatique = false;
  a.croisement = Val(c.coupe);
}

// Compares values, not texts: retyping "10" as "10.0" is no change and leaves an automatic scale
// automatic.
bool echelleChangee(const ChampsAxe& c, const ChampsAxe& avant) {
  return Val(c.maximum) != Val(avant.maximum) || Val(c.minimum) != Val(avant.minimum) ||
         Val(c.principale) != Val(avant.principale) || Val(c.secondaire) != Val(avant.secondaire);
}

// The title and font name are compared as exact texts, the size as a number.
bool titreAxeChange(const ChampsAxe& c, const ChampsAxe& avant) {
  return c.titre != avant.titre || c.police != avant.police || Val(c.taille) != Val(avant.taille) ||
         c.styles != avant.styles;
}

// Writes the parts of axis page `c` that differ from `avant`, as loaded; all of them without it.
void appliqueAxeChange(const ChampsAxe& c, const ChampsAxe* avant, Axe& a) {
  if (!avant || echelleChangee(c, *avant)) appliqueEchelle(c, a);
  if (!avant || titreAxeChange(c, *avant)) appliqueTitreAxe(c, a);
  if (!avant || Val(c.coupe) != Val(avant->coupe)) appliqueCroisement(c, a);
}

// The leading `false` tells the caller that nothing was applied; the arguments complete the
// message.
Application refus(int message, std::vector<std::string> arguments = {}) {
  return {false, message, std::move(arguments)};
}

// The four scale boxes of an axis page are numbers (trimmed in place).
bool axeNumerique(ChampsAxe& c) {
  bool ok = true;
  // The loop goes on after a failure so that all four boxes get trimmed.
  for (std::string* t : {&c.minimum, &c.maximum, &c.principale, &c.secondaire})
    if (!Est_Numerique(*t)) ok = false;
  return ok;
}

// Tests a copy, because `Est_Numerique` changes its argument. `strict` decides whether 0 is
// refused.
bool nombrePositif(const std::string& texte, bool strict) {
  std::string t = texte;
  if (!Est_Numerique(t)) return false;
  return strict ? Val(t) > 0 : Val(t) >= 0;
}

// Why the chart cannot take axis page `c` of axis `nom` (its scale boxes numbers): a crossing
// that is no number, a scale that does not run upward, divisions out of their range, a font
// size that is no size.
std::optional<Application> refusAxe(const ChampsAxe& c, const std::string& nom) {
  std::string coupe = c.coupe;
  if (!Est_Numerique(coupe)) return refus(kMessageEchelles);
  if (Val(c.minimum) > Val(c.maximum)) return refus(kMessageMinimumAuDessus, {nom});
  if (Val(c.minimum) == Val(c.maximum)) return refus(kMessageEchelleSansEtendue, {nom});
  const auto principale = entier16(Val(c.principale));
  const auto secondaire = entier16(Val(c.secondaire));
  // At least one major division is needed, while 0 minor ones are allowed. The test is on rounded
  // counts: "0.5" major divisions rounds to 0 and is refused, "1.5" counts as 2.
  if (!principale || *principale < 1 || !secondaire || *secondaire < 0) return refus(kMessageDivisions, {nom});
  if (!nombrePositif(c.taille, true)) return refus(kMessageTaille);
  return std::nullopt;
}

}  // namespace

// Ticking the frame resets its width to "1", so a loader must write the model's width after this
// call. Unticking changes nothing here.
void ChkCadre_Click(ChampsMiseForme& c) {
  if (!c.cadre) return;
  c.cadreActif = true;
  c.tailleCadre = "1";
}

// Ticking the markers also resets their size to "120", which `Format_Courbe` then replaces with
// that of the series.
void ChkvoirMarque_Click(ChampsMiseForme& c) {
  c.marquesActives = c.marques;
  if (c.marques) c.tailleMarque = "120";
}

// Option 2 is the choice of a style from the list, so the list is enabled for it alone.
void choixQuadrillage(ChampsQuadrillage& q, int option) {
  q.option = option;
  q.listeActive = option == 2;
}

// Style 0 means no frame and ends the loading early. A style the table lacks leaves the list
// without a selection, and applying then keeps that style.
void Format_Graphique(const ModeleGraphe& g, ChampsMiseForme& c) {
  c.cadreActif = false;
  c.listeCadre = -1;
  const int style = g.fond.styleCadre;
  if (style == 0) {
    c.cadre = false;
    return;
  }
  c.cadre = true;
  ChkCadre_Click(c);
  if (style == 2 || style == 1 || style == 3) c.listeCadre = positionDe(kStylesCadre, style);
  // Style 4 alone shows the model's width; the others keep the "1" set by `ChkCadre_Click`.
  if (style == 4) {
    c.listeCadre = 3;
    c.tailleCadre = texteSimple(g.fond.largeurCadre);
  }
}

void Format_Titre(const ModeleGraphe& g, ChampsMiseForme& c) {
  c.titre = g.titre.texte;
  c.policeTitre = g.titre.police.nom;
  c.tailleTitre = texteSimple(g.titre.police.taille);
  c.stylesTitre = stylesDe(g.titre.police);
}

// A hidden legend, or a placement outside 0 to 8, leaves no position selected.
void Format_legende(const ModeleGraphe& g, ChampsMiseForme& c) {
  c.positionLegende = -1;
  c.legendeVisible = g.legende.visible;
  if (!g.legende.visible) return;
  if (g.legende.emplacement >= 0 && g.legende.emplacement <= 8) c.positionLegende = g.legende.emplacement;
}

// Reads the X axis's format on behalf of all axes. The decimals are the characters between the
// point and the "e" or the end: "0.00e00" gives 2 and scientific form, "0.000" gives 3. An empty
// format reads as 0 decimals.
void Format_Label(const ModeleGraphe& g, ChampsMiseForme& c) {
  const std::string& f = g.axes[kAxeX].format;
  c.scientifique = f.find('e') != std::string::npos;
  int n = 0;
  const size_t point = f.find('.');
  if (point != std::string::npos) {
    size_t fin = f.find('e', point);
    if (fin == std::string::npos) fin = f.size();
    n = static_cast<int>(fin - point) - 1;
    if (n < 0) n = 0;
  }
  c.decimales = std::to_string(n);
}

void Format_axe_X(const ModeleGraphe& g, const Echelle& tracee, ChampsMiseForme& c) {
  chargeAxe(g, kAxeX, tracee, c.axeX);
}
void Format_axe_Y(const ModeleGraphe& g, const Echelle& tracee, ChampsMiseForme& c) {
  chargeAxe(g, kAxeY, tracee, c.axeY);
}

// Style 0 becomes option 1, style 1 becomes option 0, and other styles become option 2 with a list
// position. The X axis is read for both kinds of line; `applic_Quadrillage` holds the reverse
// mapping and writes to every axis.
void Format_Quadriallage(const ModeleGraphe& g, ChampsMiseForme& c) {
  auto charge = [](int style, ChampsQuadrillage& q) {
    q.liste = -1;
    if (style == 0) choixQuadrillage(q, 1);
    else if (style == 1) choixQuadrillage(q, 0);
    else {
      choixQuadrillage(q, 2);
      q.liste = positionDe(kStylesTrait, style);
    }
  };
  charge(g.axes[kAxeX].stylePrincipal, c.principal);
  charge(g.axes[kAxeX].styleSecondaire, c.secondaire);
}

// A series that does not exist leaves the page with its default fields and the marker boxes
// disabled.
void Format_Courbe(const ModeleGraphe& g, int serie, ChampsMiseForme& c) {
  c.marquesActives = false;
  const Serie* s = g.serie(serie);
  if (!s) return;
  c.styleCourbe = positionDe(kStylesTrait, s->styleTrait);
  c.epaisseur = texteSimple(s->largeurTrait);
  if (!s->marquesVisibles) return;
  c.marques = true;
  // Must come before the size is loaded, since it overwrites that field.
  ChkvoirMarque_Click(c);
  c.tailleMarque = texteSimple(s->tailleMarque);
  c.styleMarque = positionDe(kStylesMarque, s->styleMarque);
}

// Uses the scales the model itself works out; the other overload takes them from the caller.
ChampsMiseForme chargeMiseForme(const ModeleGraphe& g, int16_t element, int16_t serie) {
  return chargeMiseForme(g, element, serie, {g.echelleTracee(kAxeX), g.echelleTracee(kAxeY)});
}

ChampsMiseForme chargeMiseForme(const ModeleGraphe& g, int16_t element, int16_t serie,
                                const std::array<Echelle, 2>& tracees) {
  ChampsMiseForme c;
  // An element not handled below keeps this page shown, with its fields at their defaults.
  c.pages[0] = true;
  // Clears the pages shown so far, then shows just those listed.
  auto seules = [&c](std::initializer_list<int> pages) {
    c.pages = {};
    for (int p : pages) c.pages[static_cast<size_t>(p)] = true;
  };
  // The page sets chosen here must stay in step with `elementDesPages`, which recovers the element
  // from them.
  switch (element) {
    case 1: seules({5}); Format_Graphique(g, c); break;
    case 2: seules({2}); Format_Titre(g, c); break;
    case 5: seules({4}); Format_legende(g, c); break;
    case 6:
      seules({0, 1, 3, 6});
      Format_Label(g, c);
      Format_axe_X(g, tracees[kAxeX], c);
      Format_axe_Y(g, tracees[kAxeY], c);
      Format_Quadriallage(g, c);
      break;
    case 7: seules({7}); Format_Courbe(g, serie, c); break;
    default: break;
  }
  return c;
}

// Without a selection in the list, the frame keeps its style. The width is stored even when the
// frame is off.
void applic_graph(const ChampsMiseForme& c, ModeleGraphe& g) {
  if (c.cadre) {
    if (auto v = valeurDe(kStylesCadre, c.listeCadre)) g.fond.styleCadre = *v;
  } else {
    g.fond.styleCadre = 0;
  }
  g.fond.largeurCadre = static_cast<float>(Val(c.tailleCadre));
}

void applic_Titre(const ChampsMiseForme& c, ModeleGraphe& g) {
  g.titre.texte = c.titre;
  g.titre.police.nom = c.policeTitre;
  g.titre.police.taille = static_cast<float>(Val(c.tailleTitre));
  g.titre.retourLigne = true;
  appliqueStyles(c.stylesTitre, g.titre.police);
}

// Hiding the legend keeps its placement for when it is shown again; so does a position outside 0
// to 7.
void applic_Legende(const ChampsMiseForme& c, ModeleGraphe& g) {
  if (!c.legendeVisible) {
    g.legende.visible = false;
    return;
  }
  g.legende.visible = true;
  if (c.positionLegende >= 0 && c.positionLegende <= 7) g.legende.emplacement = c.positionLegende;
}

// With null `charges` there is nothing to compare with, and all three parts of the axis are
// written.
void applic_AxeX(const ChampsMiseForme& c, ModeleGraphe& g, const ChampsMiseForme* charges) {
  appliqueAxeChange(c.axeX, charges ? &charges->axeX : nullptr, g.axes[kAxeX]);
}
void applic_AxeY(const ChampsMiseForme& c, ModeleGraphe& g, const ChampsMiseForme* charges) {
  appliqueAxeChange(c.axeY, charges ? &charges->axeY : nullptr, g.axes[kAxeY]);
}

// An option outside 0 to 2, or a list without a selection, leaves the lines of that kind alone.
// `Applique_Page` relies on this by passing -1.
void applic_Quadrillage(const ChampsMiseForme& c, ModeleGraphe& g) {
  auto style = [](const ChampsQuadrillage& q) -> std::optional<int> {
    if (q.option == 0) return 1;
    if (q.option == 1) return 0;
    if (q.option == 2) return valeurDe(kStylesTrait, q.liste);
    return std::nullopt;
  };
  if (auto s = style(c.principal))
    for (Axe& a : g.axes) a.stylePrincipal = *s;
  if (auto s = style(c.secondaire))
    for (Axe& a : g.axes) a.styleSecondaire = *s;
}

// Two decimals give "0.00", or "0.00e00" in scientific form, which `Format_Label` reads back to
// the same fields. At most 30 zeros are written, and a fraction is dropped: 2.5 gives two.
std::string formatLabel(const ChampsMiseForme& c) {
  std::string f = "0";
  const double n = Val(c.decimales);
  if (n > 0) {
    f += ".";
    for (int i = 1; i <= n && i <= 30; ++i) f += "0";
  }
  if (c.scientifique) f += "e00";
  return f;
}

void applic_Label(const ChampsMiseForme& c, ModeleGraphe& g) {
  const std::string f = formatLabel(c);
  for (Axe& a : g.axes) a.format = f;
}

// Turning the markers off returns before their size and style are touched, so the series keeps
// both.
void applic_Courbe(const ChampsMiseForme& c, ModeleGraphe& g, int serie) {
  Serie* s = g.serie(serie);
  if (!s) return;
  s->largeurTrait = static_cast<float>(Val(c.epaisseur));
  if (auto v = valeurDe(kStylesTrait, c.styleCourbe)) s->styleTrait = *v;
  if (!c.marques) {
    s->marquesVisibles = false;
    return;
  }
  s->marquesVisibles = true;
  s->tailleMarque = static_cast<float>(Val(c.tailleMarque));
  if (auto v = valeurDe(kStylesMarque, c.styleMarque)) s->styleMarque = *v;
}

// The pages of an axis are recognised by page 0. Later tests win over earlier ones, and 0 comes
// out when none of the tested pages is shown.
int16_t elementDesPages(const ChampsMiseForme& c) {
  int16_t e = 0;
  if (c.pages[0]) e = 6;
  if (c.pages[2]) e = 2;
  if (c.pages[4]) e = 5;
  if (c.pages[5]) e = 1;
  if (c.pages[7]) e = 7;
  return e;
}

// Every refusal is returned before the model is written, so a refused page leaves the chart
// unchanged. `element` is set in all cases, and the axis scale boxes may have been trimmed even
// then.
Application Applique_Page(ChampsMiseForme& c, ModeleGraphe& g, int16_t& element, int serie,
                          const ChampsMiseForme* charges) {
  element = elementDesPages(c);
  switch (element) {
    case 1:
      if (Val(c.tailleCadre) < 0) return refus(kMessageTaille);
      applic_graph(c, g);
      break;
    case 2:
      if (Val(c.tailleTitre) <= 0) return refus(kMessageTaille);
      applic_Titre(c, g);
      break;
    case 5: applic_Legende(c, g); break;
    case 7:
      // Checked first, because without the series there is nothing to write and no message to
      // give.
      if (!g.serie(serie)) return {};
      if (!nombrePositif(c.epaisseur, false) || (c.marques && Val(c.tailleMarque) <= 0)) return refus(kMessageTaille);
      applic_Courbe(c, g, serie);
      break;
    case 6: {
      // All eight scale boxes are trimmed and tested, Y first.
      const bool y = axeNumerique(c.axeY);
      const bool x = axeNumerique(c.axeX);
      if (!x || !y) return refus(kMessageEchelles);
      // Both axes are checked before either is written, so a fault on Y cannot leave X half
      // applied. The calls rely on the scale boxes being numbers, as tested just above.
      if (auto r = refusAxe(c.axeX, "X")) return *r;
      if (auto r = refusAxe(c.axeY, "Y")) return *r;
      applic_AxeX(c, g, charges);
      applic_AxeY(c, g, charges);
      // A copy, so that the -1 marking unchanged lines does not reach the dialog's own fields.
      // Without that mark, the styles read from the X axis would be written over those of the
      // other axes.
      ChampsMiseForme quadrillage = c;
      if (charges && quadrillage.principal.option == charges->principal.option &&
          quadrillage.principal.liste == charges->principal.liste)
        quadrillage.principal.option = -1;
      if (charges && quadrillage.secondaire.option == charges->secondaire.option &&
          quadrillage.secondaire.liste == charges->secondaire.liste)
        quadrillage.secondaire.option = -1;
      applic_Quadrillage(quadrillage, g);
      // An axis without a format loads as "0". Writing that back unasked would replace its
      // automatic labels with whole numbers.
      if (!charges || formatLabel(c) != formatLabel(*charges)) applic_Label(c, g);
      break;
    }
    default: return {};
  }
  return {true, std::nullopt, {}};
}

}  // namespace gelva::charts
