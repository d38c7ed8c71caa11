/*
 * Builds one filled-in context whose values the frame tests look for word for word in the recorded
 * page, so changing a string here changes what they must expect.
 */
#pragma once
// A small page context shared by the page-layout tests.
#include "printing/page_context.h"

namespace gelva::testing {

struct NamedPicture : printing::Picture {
  explicit NamedPicture(std::string n) : n_(std::move(n)) {}
  std::string name() const override { return n_; }
  std::string n_;
};

inline printing::PageContext samplePageContext(int module) {
  // Static because the returned context holds only this address, which has to stay valid in each
  // copy.
  static const NamedPicture logo("logo");
  printing::PageContext c;
  c.Nom_Produit = "GELVA";
  c.Libelle_Version = "v2.0.2";
  c.Utilisateur1 = "Bureau Études Sud";
  c.Utilisateur2 = "";
  c.Chemin_Projet = "";
  c.Numero_Affaire = "A-17";
  c.Titre_Projet = "Pont de la Vère";
  c.Commentaire1 = "Culée C0";
  c.Commentaire2 = "Phase APD";
  for (int m = 0; m < 8; ++m) c.studyTitles[static_cast<size_t>(m)] = "Étude " + std::to_string(m + 1);
  c.Module_Courant = module;
  c.date = "12/12/2026";
  c.time = "17:45:00";
  c.logo = &logo;
  return c;
}

}  // namespace gelva::testing
