/*
 * Reads a test profile into points, then derives from them the preview table or the rows for a
 * layer grid. Fields 2 and 3 stay as text until one of these uses needs them, and both pass them
 * through Texte_Valeur_Profil so that decimal commas are treated alike.
 */
#include "modules/import_profil.h"

#include <algorithm>

#include "base/number_forms.h"
#include "base/text_reader.h"

namespace gelva::windaxel {

namespace {

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

ProfilPressio litProfil(TextReader& r) {
  ProfilPressio p;
  p.lu = true;
  p.compte = Element_Compte(r.readLine());
  // The ends are already trimmed, so a blank here lies inside the item: "12 5" is refused before
  // any point is read.
  if (std::any_of(p.compte.begin(), p.compte.end(), estBlanc)) {
    p.compteInvalide = true;
    return p;
  }
  // A count of 2.5 reads two points; zero or a negative count reads none.
  p.nombreAnnonce = Val(p.compte);
  // The points stop at the end of the file whatever N says: a count far beyond the file
  // neither invents rows nor keeps the reader busy.
  for (double i = 1; i <= p.nombreAnnonce; ++i) {
    if (r.atEnd()) {
      p.fichierCourt = true;
      break;
    }
    const Champs champs = r.Lit_Ligne_Champs();
    p.points.push_back({Val(champs(1)), champs(2), champs(3)});
  }
  return p;
}

}  // namespace

std::string Element_Compte(std::string_view ligne1) {
  const size_t virgule = ligne1.find(',');
  // Without a comma, virgule is npos and the whole line is taken.
  std::string_view item = ligne1.substr(0, virgule);
  while (!item.empty() && estBlanc(item.front())) item.remove_prefix(1);
  while (!item.empty() && estBlanc(item.back())) item.remove_suffix(1);
  return std::string(item);
}

ProfilPressio Lit_Profil_Pressio(std::string_view texte) {
  TextReader r(texte);
  return litProfil(r);
}

ProfilPressio Lit_Profil_Pressio(const std::filesystem::path& chemin) {
  std::optional<TextReader> r = TextReader::open(chemin, nullptr);
  // The default result has lu false, which tells an unopened file from an empty one.
  if (!r) return {};
  return litProfil(*r);
}

std::string Texte_Valeur_Profil(const std::string& champ) {
  // "0,5" becomes "0.5", while "1.234,5" and "1,2,3" stay as they are, and so does "a,b", which
  // fails the number test below.
  if (std::count(champ.begin(), champ.end(), ',') != 1 || champ.find('.') != std::string::npos) return champ;
  std::string avecPoint = champ;
  std::replace(avecPoint.begin(), avecPoint.end(), ',', '.');
  return isNumber(avecPoint) ? avecPoint : champ;
}

charts::DonneesGraphe Table_Apercu_Profil(const ProfilPressio& profil) {
  const size_t n = profil.points.size();
  // Row i holds point i - 1, leaving row 0 empty.
  charts::DonneesGraphe t(std::max<size_t>(2, n + 1), std::vector<charts::Cellule>(5));
  for (size_t i = 1; i <= n; ++i) {
    const PointProfil& p = profil.points[i - 1];
    t[i][0] = Val(Texte_Valeur_Profil(p.champ2));
    t[i][1] = -p.profondeur;
    t[i][2] = Val(Texte_Valeur_Profil(p.champ3));
    t[i][3] = -p.profondeur;
  }
  return t;
}

TransfertProfil Prepare_Transfert(const ProfilPressio& profil, OrdreProfil ordre, std::optional<double> z0,
                                  const std::string& nomIndependant, int lignesMax) {
  TransfertProfil t;
  if (profil.compteInvalide) return t;
  const size_t lues = profil.points.size();
  // A negative limit is raised to 0 before the cast, which would otherwise make it huge. With 60
  // points and 50 rows, 50 are written and 10 ignored.
  const size_t ecrites = std::min(lues, static_cast<size_t>(std::max(0, lignesMax)));
  t.pointsIgnores = static_cast<int>(lues - ecrites);
  for (size_t i = 0; i < ecrites; ++i) {
    const PointProfil& p = profil.points[i];
    const bool plEnPremier = ordre == OrdreProfil::PlPuisEm;
    // Levels come from decimal texts; the difference is rounded back to them so 10 - 10.1
    // reads "-.1" in the grid rather than its binary neighbour.
    const double z = RoundHalfEven(z0 ? *z0 - p.profondeur : -p.profondeur, 10);
    // The test on zero removes the negative zero that a depth of 0 gives without z0.
    t.lignes.push_back({nomIndependant, Str(z == 0 ? 0 : z),
                        Texte_Valeur_Profil(plEnPremier ? p.champ2 : p.champ3),
                        Texte_Valeur_Profil(plEnPremier ? p.champ3 : p.champ2)});
  }
  return t;
}

}  // namespace gelva::windaxel
