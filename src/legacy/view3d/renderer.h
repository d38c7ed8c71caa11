#pragma once
// The perspective renderer: walks the scene's polylines segment by segment, clips each against
// the view pyramid, projects it and draws it with its label on one drawing target. Its state is
// its own and lasts from one drawing to the next, as the incremental clipping needs.
#include <string>

#include "legacy/view3d/camera.h"
#include "printing/canvas.h"
#include "scene3d/scene_store.h"

namespace gelva::legacy {

class PerspectiveRenderer {
 public:
  // Draws every segment of every polyline on `Cible_Trace`, seen from `camera`. On a printer
  // (`estImprimante`) pass 1 prints the labels and pass 2 the lines; any other target gets both.
  void trace_perspective(const scene3d::Scene3D& scene, const Camera& camera, printing::Canvas& Cible_Trace,
                         bool estImprimante);
  void setOptics(const Optics& o);

  // Segment buffer: slot 1 the start, slot 2 the end (index 0 unused).
  double Segment_X[3] = {0, 0, 0};
  double Segment_Y[3] = {0, 0, 0};
  float Segment_Z[3] = {0, 0, 0};
  double Sauve_X = 0, Sauve_Y = 0;
  float Sauve_Z = 0;
  double Ecran_X[3] = {0, 0, 0};
  float Ecran_Y[3] = {0, 0, 0};
  int Etat_Origine = 2;
  int Etat_Extremite = 1;
  short Extremite_Coupee = 1;

  double Ouverture_X = 0, Ouverture_Y = 0;
  double Focale_X = 0;
  float Focale_Y = 0;
  // The near plane Z = Distance_Proche: what lies behind the camera is clipped off.
  double Distance_Proche = 0;
  double Centre_X = 0, Centre_Y = 0;
  printing::Rgb Couleur_Trait = 0;
  std::string Libelle_Point;
  int Passe_Impression = 1;
  // The position of the view's size setting in the label size 9 - 0.09 s; the window has none.
  int Reglage_Taille = 0;

  // One segment, slots already filled: the steps of the walk from the saved end to the next
  // start. Public so that the clipping can be checked segment by segment.
  void traceSegment(printing::Canvas& cible, bool estImprimante);

  void memorise_extremite();
  void restaure_origine();
  void rejet_trivial(printing::Canvas& cible, bool estImprimante);
  void coupe_origine(printing::Canvas& cible, bool estImprimante);
  void coupe_extremite(printing::Canvas& cible, bool estImprimante);
  // The plane intersections replace slot Extremite_Coupee; false when the segment runs parallel
  // to the plane (a zero denominator) or the result is not a number, and the segment is dropped.
  bool coupe_cote(bool surY, double signe);
  bool coupe_droite();
  bool coupe_gauche();
  bool coupe_haut();
  bool coupe_bas();
  bool coupe_avant();
  void projette_segment(printing::Canvas& cible, bool estImprimante);

 private:
  bool horsDroite(int k) const { return Segment_X[k] > Segment_Z[k] * Ouverture_X; }
  bool horsGauche(int k) const { return Segment_X[k] < Segment_Z[k] * (-Ouverture_X); }
  bool horsHaut(int k) const { return Segment_Y[k] > Segment_Z[k] * Ouverture_Y; }
  bool horsBas(int k) const { return Segment_Y[k] < Segment_Z[k] * (-Ouverture_Y); }
  bool derriere(int k) const { return Segment_Z[k] < Distance_Proche; }
  // Clips slot k at every plane it lies outside; false when the segment is to be dropped.
  bool coupe(int k);
  // After clipping, an end still outside (the segment passed beside the pyramid) is not drawn.
  bool dansPyramide(int k) const;
  void setSlot(int k, double x, double y, double z);
  void fill(int k, const CameraPoint& p);
};

}  // namespace gelva::legacy
