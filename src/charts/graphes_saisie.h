#pragma once
// The charts of the HALIKO and DORIMA input grids: each builder reads a record of what the
// window holds and gives the chart's texts and data table, or a refusal.
#include <optional>
#include <string>
#include <vector>

#include "charts/modele_graphe.h"

namespace gelva::charts {

// The cell texts of a grid, row r and column c as the grid numbers them; "" outside.
struct Grille {
  std::vector<std::vector<std::string>> cellules;
  std::string texte(int ligne, int colonne) const;
  int nbLignes() const { return static_cast<int>(cellules.size()); }
};

struct SaisieHaliko {
  Grille grid1, grid3, grid5;
  std::string text7;          // tip limit stress
  bool option7 = false;       // "Sols fins"
  bool option8 = false;       // "Sols granulaires"
  int nbCouches = 0;          // Nb_Couches_Haliko
  std::string diametre, section, perimetre;
};

struct SaisieDorima {
  Grille grid1, grid2;
  int nbCouches = 0;
  std::string q1, coteReference;
  float xq = 1;
};

// An interface text followed by a text of its own (entry 0: the text alone).
struct TexteGraphe {
  int entree = 0;
  std::string suite;
};

struct RefusGraphe {
  // The product name alone, or the title of every error (message 3 and the product name).
  enum class Titre { Produit, Erreur };
  int message = 0;             // message-table entry; 0: the text below
  std::string texte;
  Titre titre = Titre::Produit;
  bool fermeFenetre = false;   // the general chart window closes
};

struct GrapheSaisie {
  bool recharge = false;   // the general chart window is loaded afresh
  int legende = 0;         // window caption entry
  TexteGraphe titre, titreX, titreY;
  DonneesGraphe table;
  bool remplir = true;     // false: the chart is set up but not filled
  std::optional<RefusGraphe> refus;  // nothing is opened or drawn
};

inline constexpr double kPi = 3.1415927;

GrapheSaisie Voir_Donnees_Grille5(const SaisieHaliko& h);
GrapheSaisie Voir_Donnees_Grille3(const SaisieHaliko& h, int16_t couche);
GrapheSaisie Voir_Donnees_Controle(const SaisieHaliko& h);
GrapheSaisie Voir_Frottement(const SaisieHaliko& h);
GrapheSaisie Voir_Donnees_Dorima(const SaisieDorima& d);

// The rows of HALIKO Grid1 that hold a layer (column 1 not blank), in order.
std::vector<int> lignesCouches(const Grille& grid1);

}  // namespace gelva::charts
