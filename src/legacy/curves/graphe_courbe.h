#pragma once
// What the curve window shows for one curve kind: its caption and size rule, the chart's texts,
// text sizes and sets of points, and the message its loading ends with.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gelva::legacy {

// The chart's four text groups, in percent of its base text size.
enum GroupeTexte { kTitre = 0, kTitresAxes = 1, kGraduations = 2, kLegende = 3 };
using TaillesTextes = std::array<int, 4>;

struct PointCourbe {
  double x = 0, y = 0;
  std::string etiquette;  // kind 1: the point's number after one blank
};

struct SerieCourbe {
  std::string legende;
  std::vector<PointCourbe> points;
};

// Where the window takes its outer size from.
enum class TailleFenetre {
  Conception,       // its design size, 5190 x 4770 twips
  Fenetre3D,        // the 3D window's outer height and width
  ClientPrincipal,  // the main window's client width, its height less 1318.05 twips
};

struct MessageCourbe {
  int numero = 0;           // entry of the message table
  std::string suite;        // what follows the message (a path)
  bool operator==(const MessageCourbe&) const = default;
};

struct GrapheCourbe {
  static constexpr const char* kLegendeConception = "Courbe Charges / Déplacements";

  int type = 0;
  std::string legende = kLegendeConception;  // the window's caption
  TailleFenetre taille = TailleFenetre::Conception;
  std::string titre, titreVertical, titreHorizontal;
  TaillesTextes tailles{100, 100, 100, 100};
  bool avecLegendes = false;
  // Kind 8: the vertical range, top then bottom.
  std::optional<std::array<double, 2>> bornesVerticales;
  std::vector<SerieCourbe> series;
  std::optional<MessageCourbe> message;
  // The result table read (Fichier_Resultat of the window); empty when none was named.
  std::string fichier;
  // The module whose study title the printout names; 0 for none.
  int moduleEtude = 0;
};

}  // namespace gelva::legacy
