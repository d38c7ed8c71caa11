#pragma once
// Tab 6 of the results window: five quantity charts side by side (MSChart4 to MSChart8), each
// with its quantity chooser (Combo9 to Combo13) and the minimum and maximum labels above it,
// and the curve lists: the curves available (Combo15, a curve may be typed) and the curves
// drawn in every chart (Combo16), edited by ">" (Command9), "X" (Command10) and ">>"
// (Command11). A module's fill routine fills it through the members below; the drawing a fill
// leaves for later is done before the tab shows and before any of them changes it; reading
// the tab draws nothing.
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/extremes_label.h"
#include "results/result_curves.h"

class QComboBox;
class QLabel;

namespace gelva {
class VueGraphe;
namespace charts {
struct EtatGraphes;
}
}  // namespace gelva

namespace gelva::results {

class GraphesDifferes;
struct ResultTable;

class OngletQuantites : public QWidget {
  Q_OBJECT
 public:
  static constexpr size_t kGraphes = 5;

  OngletQuantites(int module, charts::EtatGraphes& graphes, const GraphesDifferes& differes,
                  QWidget* parent = nullptr);

  // The results window's table cache, where the curves are read.
  using Tables = std::function<std::shared_ptr<const ResultTable>(const std::filesystem::path&)>;
  void setTables(Tables tables) { tables_ = std::move(tables); }
  // What a change of the curves drawn calls: the module reads them again.
  void setRechargeCourbes(std::function<void()> recharge) { recharge_ = std::move(recharge); }

  // The quantity lists: each chooser holds `entrees` (the "no curve" entry first, then the
  // quantities in field order), the curves available are `courbes`, the first of them the one
  // drawn; then chooser k selects entry `choix[k]`, which draws its chart as a click would. A
  // module that sets up and draws every chart right after passes `ParLeModule`: the choosers
  // then only select, and each chart is drawn once.
  enum class ChoixTraces { Maintenant, ParLeModule };
  void remplitChoixQuantites(const QStringList& entrees, const QStringList& courbes, const std::array<int, 5>& choix,
                             ChoixTraces traces = ChoixTraces::Maintenant);
  // Chooser k selects entry `choix[k]`, drawing its chart as a click would.
  void selectionne(const std::array<int, 5>& choix, ChoixTraces traces = ChoixTraces::Maintenant);
  // Charts that keep their own data (TARVELO): no curve available or drawn; chooser k holds
  // `entrees[k]` alone and selects it, which shows its chart.
  void remplitChoixUniques(const QStringList& entrees);
  // The charts from `graphes` on hidden, and the curve lists.
  void limiteGraphes(size_t graphes);

  // Chooser k's quantity and its index (-1 without a choice).
  QString quantite(size_t k) const;
  int choix(size_t k) const;
  // Chart k's set-up for its quantity: an X-Y chart without title or legend.
  void prepareGraphe(size_t k, const QString& titreX, const QString& titreY, float rapport);
  VueGraphe* graphe(size_t k) const;
  // The chart of that name, nothing when it is not one of the tab's.
  VueGraphe* graphe(const QString& name) const;

  // The seven quantity arrays of the curves drawn.
  const CurveArrays& colonnes() const;
  void setColonnes(CurveArrays colonnes);
  // Loads section k of the result table the path names for the curves drawn and redraws the
  // five charts. A file that cannot be read leaves them empty.
  void Charge_Colonnes_Resultats(const std::filesystem::path& path, size_t k, std::string_view joravenReferenceLevel = {});
  // The same without the redrawing, for a fill routine that sets its choosers next, which
  // draws every chart.
  void chargeColonnes(const std::filesystem::path& path, size_t k, std::string_view joravenReferenceLevel = {});
  // Puts chooser's choice `choice` into chart k (no title, no labels).
  void Trace_Courbe_Resultats(size_t k, int choice);
  // Chart k's smallest and largest value drawn; none when it draws nothing.
  std::optional<printing::Extremes> extremesTraces(size_t k) const;
  // The four labels of chart k shown with these values, or hidden; the labels of every chart
  // shown are then written again, in the one form of the row and the plain mask given, each
  // wide enough for its text.
  void montreExtremes(size_t k, const std::optional<printing::Extremes>& valeurs,
                      std::string_view masque = printing::kFillRoutineMask);
  // What a fill routine writes under chart k: its labels shown with extremesTraces.
  void Extremes_Remplissage(size_t k);
  // The minimum and maximum the labels of chart k show; none when they are hidden.
  std::optional<printing::ExtremesLabels> extremesEcrits(size_t k) const;

  // Click of chooser k: its quantity into its chart, the chart's X-axis title and its labels.
  void Combo_Quantite_Click(size_t k);
  void Command9_Click();   // ">": the typed curve into the drawn ones
  void Command10_Click();  // "X": the selected drawn curve out
  void Command11_Click();  // ">>": every available curve

  // The controls, as a user sees them: Combo9 to Combo13, Combo15 and Combo16.
  QComboBox* chooser(size_t k) const;
  QComboBox* Combo15() const;
  QComboBox* Combo16() const;

  // The results window's part: the charts, each label line placed clear of the next once the
  // window has placed the controls, the axis rule, the results let go.
  const std::array<VueGraphe*, kGraphes>& graphes() const { return charts_; }
  void placeExtremes();
  void regleAxes();
  void vide();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What every member changing the tab does first.
  void pret() const;
  bool courant() const;
  void redessineDonnees(const std::function<void()>& draw);
  void Extremes_Choix(size_t k);
  void courbesModifiees(bool available);

  const int module_;
  charts::EtatGraphes& etat_;
  const GraphesDifferes& differes_;
  Tables tables_;
  std::function<void()> recharge_;
  CurveArrays colonnes_;
  std::array<VueGraphe*, kGraphes> charts_{};
  std::array<QComboBox*, kGraphes> choosers_{};
  // The minimum and maximum labels (captions and values) of each chart, and what they show.
  std::array<std::array<QLabel*, 4>, kGraphes> extremes_{};
  std::array<std::optional<printing::Extremes>, kGraphes> valeursExtremes_{};
  QComboBox* combo15_;
  QComboBox* combo16_;
  std::vector<QWidget*> listes_;  // Combo15, Combo16 and their buttons
};

}  // namespace gelva::results
