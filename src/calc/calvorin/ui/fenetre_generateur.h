#pragma once
// What the CALVORIN generator windows share: their boxes read and corrected through the
// generation of the core, their own grid filled with the rows, and the transfer of those rows
// into the grid of the window that opened them (kept at opening: a closed one gets nothing).
// Load generators (Form26 to Form29) list rectangular loads in Grid1, point generators
// (Form12 to Form15) calculation points in Grid5.
#include <QPointer>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <span>

#include "frame/ui/unit_captions.h"
#include "frame/ui/status_hints.h"
#include "calc/calvorin/generateurs.h"
#include "calc/calvorin/transfert_lignes.h"
#include "translation/ui/caption_applier.h"

class QGridLayout;
class QLineEdit;
class QStackedWidget;

namespace gelva::calvorin {

enum class FamilleGenerateur { Charges, Points };

struct ModeleGenerateur {
  const char* nom;    // the window's name (Form26 ...)
  const char* titre;  // its design caption
  int largeur, hauteur;  // twips
  FamilleGenerateur famille;
  const char* image1;  // pictures under the program folder; nullptr when none
  const char* image2;
  const char* transfert;  // design caption of the transfer button
  MessagesTransfert messages;
  std::span<const CaptionSetting> captions;  // none: the design captions stay
  std::span<const StatusHint> hints;
};

// The frame of a point: its three boxes X, Y and Z, with their labels.
struct CadrePoint {
  const char* nom;
  const char* titre;
  std::array<int, 3> boites;
  std::array<const char*, 3> libelles;
};
inline constexpr std::array<const char*, 3> kLibellesA{"Xa :", "Ya :", "Za :"};

class FenetreGenerateur : public QWidget, public UnitesAffichees {
  Q_OBJECT
 public:
  FamilleGenerateur famille() const;
  QTableWidget* grille() const { return grille_; }
  QTableWidget* destination() const { return destination_; }
  void setDestination(QTableWidget* destination) { destination_ = destination; }

  // "Générer" ("Générer les points"): the boxes completed, then the rows listed.
  void Generer();
  // ">>": the rows into the destination grid, then the window closes.
  virtual void Transferer();
  // "Quitter": closes; the rows are dropped.
  void Quitter();
  // The loads' unit and the grid's headings name the project's unit.
  void montreUnites() override;

 protected:
  explicit FenetreGenerateur(const ModeleGenerateur& modele);
  // The window's own generation on the boxes as typed.
  virtual Generation genere(const Boites& boites) = 0;
  // The end of the load, once the window has made its boxes: headings, row numbers, captions
  // and hints.
  void acheveChargement();

  // Where the window lays its boxes, above the pictures.
  QGridLayout* saisie() const { return saisie_; }
  // Box Text<n>, made with its label before it and, when given, a unit after it.
  QLineEdit* ajouteBoite(QGridLayout* dans, int ligne, int n, const char* libelle, const char* unite = nullptr,
                         const char* nomLibelle = nullptr);
  // A frame of boxes, placed in `dans` (the input area or another frame).
  QGridLayout* ajouteCadre(QGridLayout* dans, const char* nom, const char* titre, int ligne, int colonne,
                           int hauteur = 1, int largeur = 1);

  QGridLayout* ajoutePoint(QGridLayout* dans, const CadrePoint& point, int ligne, int colonne, int hauteur = 1,
                           int largeur = 1);

  void closeEvent(QCloseEvent* event) override;

 private:
  Boites litBoites() const;
  void montreBoites(const Boites& boites);
  void remplit(const std::vector<LigneGeneree>& lignes);
  void montreErreur(const QString& texte);
  // The box or the generated cell a refusal names: the box's label, or "row : heading".
  QString nomFaute(const FauteGeneration& f) const;

  const ModeleGenerateur& modele_;
  QTableWidget* grille_ = nullptr;
  QStackedWidget* place_ = nullptr;  // the grid, or what stands in its place while it is hidden
  QGridLayout* saisie_ = nullptr;
  QPointer<QTableWidget> destination_;
};

// Opens a generator window for `destination` once: an open one keeps its rows and takes the
// new destination; a load generator then comes forward.
FenetreGenerateur* ouvreGenerateur(const char* nom, const std::function<FenetreGenerateur*()>& cree,
                                   QTableWidget* destination);

// The windows, opened for the grid that receives their rows.
FenetreGenerateur* ouvreForm26(QTableWidget* destination);  // tank
FenetreGenerateur* ouvreForm27(QTableWidget* destination);  // ring
FenetreGenerateur* ouvreForm28(QTableWidget* destination);  // embankment
FenetreGenerateur* ouvreForm29();                           // triangle: lists only, transfers nothing
FenetreGenerateur* ouvreForm12(QTableWidget* destination);  // points on a segment
FenetreGenerateur* ouvreForm13(QTableWidget* destination);  // on a circle
FenetreGenerateur* ouvreForm14(QTableWidget* destination);  // on a disc
FenetreGenerateur* ouvreForm15(QTableWidget* destination);  // on a quadrilateral

}  // namespace gelva::calvorin
