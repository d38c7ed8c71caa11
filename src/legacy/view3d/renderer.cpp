/*
 * Turns the scene's polylines into lines and labels on a canvas, one segment at a time: points go
 * to camera space, the segment is clipped against the near plane and the four sides, then
 * projected. The steps share a two-slot segment buffer, and the unclipped end is saved aside to
 * become the next start. Etat_Origine and Etat_Extremite record whether an end was drawn unclipped
 * (1) or not (2), so a chained start can reuse its screen position. Optics and centre must be set
 * before drawing.
 */
#include "legacy/view3d/renderer.h"

#include <cmath>

#include "base/number_forms.h"

namespace gelva::legacy {

namespace {
// Slack of the inside test after clipping, against rounding of the single-precision depth.
constexpr double kSlack = 1e-5;
}  // namespace

void PerspectiveRenderer::setOptics(const Optics& o) {
  Ouverture_X = o.Ouverture_X;
  Ouverture_Y = o.Ouverture_Y;
  Focale_X = o.Focale_X;
  Focale_Y = o.Focale_Y;
  Distance_Proche = o.Distance_Proche;
}

void PerspectiveRenderer::fill(int k, const CameraPoint& p) {
  Segment_X[k] = p.X;
  Segment_Y[k] = p.Y;
  Segment_Z[k] = p.Z;
}

void PerspectiveRenderer::trace_perspective(const scene3d::Scene3D& scene, const Camera& camera,
                                            printing::Canvas& cible, bool estImprimante) {
  int premier = 1;  // number of the polyline's first point in the flat store
  for (int i = 1; i <= scene.Scene_Nb_Polylignes(); ++i) {
    const int n = scene.Scene_Nb_Points(i);
    // A polyline's first point has no projected predecessor; state 2 keeps it from taking over the
    // screen position left by the preceding polyline.
    Etat_Origine = 2;
    if (n >= 2) fill(1, camera.toCamera(scene.point(premier)));
    for (int j = 2; j <= n; ++j) {
      // Numbering is from 1 across all polylines: in one that starts at 5, the third point is 5 +
      // 3 - 1 = 7.
      const scene3d::ScenePoint& p = scene.point(premier + j - 1);
      fill(2, camera.toCamera(p));
      Couleur_Trait = p.couleur;
      Libelle_Point = p.libelle;
      traceSegment(cible, estImprimante);
    }
    premier += n;
  }
}

// The end must be saved before clipping moves slot 2, and Etat_Origine may change only after the
// drawing, because projette_segment still reads it for the current start. A start in state 1
// already passed the inside test as the previous end, so rejection and start clipping are skipped.
void PerspectiveRenderer::traceSegment(printing::Canvas& cible, bool estImprimante) {
  memorise_extremite();
  Etat_Extremite = 1;
  if (Etat_Origine == 1)
    coupe_extremite(cible, estImprimante);
  else
    rejet_trivial(cible, estImprimante);
  restaure_origine();
  Etat_Origine = Etat_Extremite;
}

void PerspectiveRenderer::memorise_extremite() {
  Sauve_X = Segment_X[2];
  Sauve_Y = Segment_Y[2];
  Sauve_Z = Segment_Z[2];
}

void PerspectiveRenderer::restaure_origine() {
  Segment_X[1] = Sauve_X;
  Segment_Y[1] = Sauve_Y;
  Segment_Z[1] = Sauve_Z;
}

void PerspectiveRenderer::rejet_trivial(printing::Canvas& cible, bool estImprimante) {
  // Both ends beyond one same plane prove that nothing is visible. Ends beyond different planes
  // may still cross the view, so those segments go on to clipping.
  const bool rejete = (horsDroite(1) && horsDroite(2)) || (horsGauche(1) && horsGauche(2)) ||
                      (horsHaut(1) && horsHaut(2)) || (horsBas(1) && horsBas(2)) || (derriere(1) && derriere(2));
  if (rejete) {
    Etat_Extremite = 2;
    return;
  }
  coupe_origine(cible, estImprimante);
}

// Each test reads the slot as the preceding cut left it, so one end may be cut several times.
bool PerspectiveRenderer::coupe(int k) {
  Extremite_Coupee = static_cast<short>(k);
  // Behind the camera first: the side planes cross there and mirror what lies behind.
  if (derriere(k) && !coupe_avant()) return false;
  if (horsDroite(k) && !coupe_droite()) return false;
  if (horsGauche(k) && !coupe_gauche()) return false;
  if (horsHaut(k) && !coupe_haut()) return false;
  if (horsBas(k) && !coupe_bas()) return false;
  return true;
}

void PerspectiveRenderer::coupe_origine(printing::Canvas& cible, bool estImprimante) {
  if (!coupe(1)) {
    Etat_Extremite = 2;
    return;
  }
  coupe_extremite(cible, estImprimante);
}

void PerspectiveRenderer::coupe_extremite(printing::Canvas& cible, bool estImprimante) {
  const double x = Segment_X[2], y = Segment_Y[2];
  const float z = Segment_Z[2];
  const bool ok = coupe(2);
  // Any movement of slot 2 means the drawn end is not the real point, so the next segment must
  // project its own start.
  if (x != Segment_X[2] || y != Segment_Y[2] || z != Segment_Z[2]) Etat_Extremite = 2;
  if (!ok || (Etat_Origine != 1 && !dansPyramide(1)) || !dansPyramide(2)) {
    Etat_Extremite = 2;
    return;
  }
  projette_segment(cible, estImprimante);
}

bool PerspectiveRenderer::dansPyramide(int k) const {
  const double z = Segment_Z[k];
  // The margin grows with depth: at z = 100 with both openings 0.5 it is about 1e-5 * 200 = 0.002,
  // so X may reach 50.002.
  const double marge = kSlack * (std::fabs(z) * (1 + Ouverture_X + Ouverture_Y) + 1e-9);
  return z >= Distance_Proche * (1 - kSlack) && Segment_X[k] <= z * Ouverture_X + marge &&
         Segment_X[k] >= -z * Ouverture_X - marge && Segment_Y[k] <= z * Ouverture_Y + marge &&
         Segment_Y[k] >= -z * Ouverture_Y - marge;
}

void PerspectiveRenderer::setSlot(int k, double x, double y, double z) {
  Segment_X[k] = x;
  Segment_Y[k] = y;
  Segment_Z[k] = static_cast<float>(z);
}

// The segment cut where it leaves the view through a side: the plane A = signe t Z, where A is X
// and t the horizontal opening, or A is Y and t the vertical one; B is the other of X and Y.
bool PerspectiveRenderer::coupe_cote(bool surY, double signe) {
  const double* A = surY ? Segment_Y : Segment_X;
  const double* B = surY ? Segment_X : Segment_Y;
  const double Z1 = Segment_Z[1], Z2 = Segment_Z[2];
  const double st = signe * (surY ? Ouverture_Y : Ouverture_X);
  // With st = 0.5, A going from 0 to 10 and Z constant at 10, D = 10, z = 10 * 10 / 10 = 10 and
  // the cut falls at A = 5, halfway along B.
  const float D = static_cast<float>((A[2] - A[1]) - st * (Z2 - Z1));
  if (D == 0) return false;
  const float z = static_cast<float>((A[2] * Z1 - A[1] * Z2) / D);
  const double b = B[1] + (st * Z1 - A[1]) * (B[2] - B[1]) / D;
  if (!std::isfinite(z) || !std::isfinite(b)) return false;
  // Taken from the rounded depth, so the stored point lies on the plane and the strict outside
  // test does not fire again.
  const double a = st * z;
  if (surY)
    setSlot(Extremite_Coupee, b, a, z);
  else
    setSlot(Extremite_Coupee, a, b, z);
  return true;
}

bool PerspectiveRenderer::coupe_droite() { return coupe_cote(false, 1); }
bool PerspectiveRenderer::coupe_gauche() { return coupe_cote(false, -1); }
bool PerspectiveRenderer::coupe_haut() { return coupe_cote(true, 1); }
bool PerspectiveRenderer::coupe_bas() { return coupe_cote(true, -1); }

bool PerspectiveRenderer::coupe_avant() {
  const double X1 = Segment_X[1], Y1 = Segment_Y[1], Z1 = Segment_Z[1];
  const double X2 = Segment_X[2], Y2 = Segment_Y[2], Z2 = Segment_Z[2];
  const double D = Z2 - Z1;
  if (D == 0) return false;
  // Fraction of the way from start to end: with the near plane at 1, Z1 = -3 and Z2 = 5 give f = 4
  // / 8 = 0.5.
  const double f = (Distance_Proche - Z1) / D;
  const double x = X1 + f * (X2 - X1), y = Y1 + f * (Y2 - Y1);
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  setSlot(Extremite_Coupee, x, y, Distance_Proche);
  // The depth is kept in single precision: never let its rounding put the end behind again.
  if (Segment_Z[Extremite_Coupee] < Distance_Proche)
    Segment_Z[Extremite_Coupee] = std::nextafter(Segment_Z[Extremite_Coupee], 1e30f);
  return true;
}

void PerspectiveRenderer::projette_segment(printing::Canvas& cible, bool estImprimante) {
  auto projette = [&](int k) {
    if (Segment_Z[k] == 0) {
      Ecran_X[k] = Centre_X;
      Ecran_Y[k] = static_cast<float>(Centre_Y);
    } else {
      Ecran_X[k] = Centre_X + Segment_X[k] * Focale_X / Segment_Z[k];
      Ecran_Y[k] = static_cast<float>(Centre_Y - Segment_Y[k] * Focale_Y / Segment_Z[k]);
    }
  };
  // Slot 2 still holds the screen position of the previous end, which is this start.
  if (Etat_Origine == 1) {
    Ecran_X[1] = Ecran_X[2];
    Ecran_Y[1] = Ecran_Y[2];
  } else {
    projette(1);
  }
  projette(2);

  const bool trait = !estImprimante || Passe_Impression == 2;
  const bool libelle = !estImprimante || Passe_Impression == 1;
  if (trait) {
    const printing::Rgb avant = cible.ForeColor;
    cible.ForeColor = Couleur_Trait;
    cible.Line(Ecran_X[1], Ecran_Y[1], Ecran_X[2], Ecran_Y[2]);
    cible.ForeColor = avant;
  }
  if (!libelle) return;
  const std::string texte = Trim(Libelle_Point);
  if (texte.empty()) return;
  // The label is centred on the middle of the clipped segment, so it follows the visible part.
  cible.CurrentX = (Ecran_X[1] + Ecran_X[2]) / 2 - cible.TextWidth(texte) / 2;
  cible.CurrentY = (static_cast<double>(Ecran_Y[1]) + Ecran_Y[2]) / 2 + cible.TextHeight(texte) / 4;
  cible.ForeColor = Couleur_Trait;
  cible.setFontName("Arial");
  // A setting of 0 gives size 9; 50 gives 4.5, rounded down to 4.
  cible.setFontSize(std::floor(9 - 0.09 * Reglage_Taille));
  cible.Print(texte);
}

}  // namespace gelva::legacy
