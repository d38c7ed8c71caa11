/*
 * Previews a pressuremeter profile read from a file and copies it into the layer grid of the
 * module that asked for it. load() opens or reuses the window and records the destination;
 * selecting a file reads it and redraws MSChart1; ">>" reads the file again, has Prepare_Transfert
 * turn its points into layer lines and writes these into the grid. Combo1 tells which of the two
 * measured values comes first in the file, and both the chart labels and the transfer depend on
 * it.
 */
#include "modules/ui/form53.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <string>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/child_window.h"
#include "frame/ui/dialog_folder.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/number_field.h"
#include "modules/import_profil.h"
#include "base/ui/list_box_width.h"
#include "base/ui/twips.h"
#include "charts/services_graphe.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/layer_references.h"
#include "soildb/regles_copie.h"
#include "widgets/ui/target_cell.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

// The window's design client size, twips.
constexpr int kLargeur = 7605, kHauteur = 5790;

// Messages of the import's own reports (message file).
constexpr int kMessagePointsIgnores = 174;
constexpr int kMessageFichierCourt = 175;

// Label4, Label5 and Command1 are absent on purpose of this table's use: they hold a path, "Z0 :"
// and ">>", which the constructor and File1_Click set directly.
const CaptionSetting kCaptions[] = {
    {163, "Label1"}, {164, "Label2"}, {165, "Label3"}, {166, "Label6"}, {167, "Frame1"},
    {168, "Frame2"}, {169, "Frame3"}, {170, "Check1"}, {171, "Form53"}, {172, "Command2"},
};

// Where the profile goes in each destination grid (0: not written).
struct Destination {
  int module;
  int colonnePl;
  int colonneEm;
};
// Both modules take pl* in column 3, but only kTarvelo takes Em, in column 4. As 0 means "not
// written", Em cannot be sent to column 0.
constexpr Destination kDestinations[] = {
    {soildb::kWindaxel, 3, 0},
    {soildb::kTarvelo, 3, 4},
};

// Returns null for a module without an entry; Command1_Click then writes nothing and just closes
// the window.
const Destination* destination(int module) {
  for (const Destination& d : kDestinations)
    if (d.module == module) return &d;
  return nullptr;
}

// Hands the widget back with its own type, so that the constructor can create, name, place and
// store it in one expression.
template <typename W>
W* place(W* w, const char* name, QRect geometry) {
  w->setObjectName(name);
  w->setGeometry(geometry);
  return w;
}

QLabel* etiquetteListe(QWidget* parent, const char* name, const char* texte, QRect geometry) {
  auto* l = place(new QLabel(QString::fromUtf8(texte), parent), name, geometry);
  l->setStyleSheet("color: blue;");
  return l;
}

QGroupBox* cadre(QWidget* parent, const char* name, const char* texte, QRect geometry) {
  auto* f = place(new QGroupBox(QString::fromUtf8(texte), parent), name, geometry);
  f->setStyleSheet("QGroupBox { font-weight: bold; }");
  return f;
}

// Each arg() call fills the lowest-numbered marker left, so the order of the values matters: with
// {"12", "3"}, 12 goes to %1 and 3 to %2.
QString texteMessage(int entree, std::initializer_list<std::string> valeurs) {
  QString t = Session::instance().TabERR(entree);
  for (const std::string& v : valeurs) t = t.arg(QString::fromStdString(v));
  return t;
}

}  // namespace

Form53::Form53() {
  setObjectName("Form53");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Importer un Profil Pressiométrique"));

  MSChart1 = nouveauGraphe(this, "MSChart1");
  MSChart1->setGeometry(twips::rect(120, 120, 3495, 4215));

  Frame1 = cadre(this, "Frame1", "Localisation du profil", twips::rect(3720, 120, 3735, 4095));
  Label1 = etiquetteListe(Frame1, "Label1", "Lecteur :", twips::rect(240, 360, 735, 255));
  Drive1 = place(new QComboBox(Frame1), "Drive1", twips::rect(1200, 360, 2295, 315));
  Label2 = etiquetteListe(Frame1, "Label2", "Répertoire :", twips::rect(240, 720, 975, 255));
  Dir1 = place(new QListWidget(Frame1), "Dir1", twips::rect(1200, 720, 2295, 1215));
  Label3 = etiquetteListe(Frame1, "Label3", "Fichiers :", twips::rect(240, 2040, 855, 255));
  File1 = place(new QListWidget(Frame1), "File1", twips::rect(1200, 2040, 2295, 1455));
  Label6 = etiquetteListe(Frame1, "Label6", "Type :", twips::rect(240, 3600, 735, 255));
  Combo1 = place(new QComboBox(Frame1), "Combo1", twips::rect(1200, 3600, 2295, 315));

  Frame2 = cadre(this, "Frame2", "Fichier sélectionné", twips::rect(120, 4320, 7335, 615));
  Label4 = place(new QLabel(Frame2), "Label4", twips::rect(120, 240, 7095, 255));
  Label4->setFrameShape(QFrame::Box);

  Frame3 = cadre(this, "Frame3", "Cote de la tête de l'essai", twips::rect(120, 5040, 3855, 615));
  Label5 = place(new QLabel("Z0 :", Frame3), "Label5", twips::rect(720, 240, 375, 255));
  Text1 = numberField(place(new QLineEdit(Frame3), "Text1", twips::rect(1080, 240, 735, 285)));
  Text1->setAlignment(Qt::AlignRight);
  Check1 = place(new QCheckBox("Ignorer la cote Z0", Frame3), "Check1", twips::rect(2160, 240, 1575, 255));

  Command2 = place(new QPushButton("Annuler et Quitter", this), "Command2", twips::rect(4200, 5160, 1695, 375));
  Command1 = place(new QPushButton(">>", this), "Command1", twips::rect(6240, 5160, 1095, 375));
  twips::fixClientSize(this, kLargeur, kHauteur);

  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });

  // The two entries must stay in the order of windaxel::OrdreProfil: etiquetteSeries compares the
  // index with that enumeration and Command1_Click casts it to it.
  Combo1->addItem(s.TabTXT(817));
  Combo1->addItem(s.TabTXT(818));
  Combo1->setCurrentIndex(0);

  charts::ModeleGraphe& g = MSChart1->modele();
  charts::Init_Graphique(g, 16, s.TabTXT(819).toStdString(), "", "", true, 1);
  charts::Affecte_Donnees(g, windaxel::Table_Apercu_Profil({}), s.graphes().Serie_Courante);
  // Called by hand because the signals are connected only at the end of the constructor, so
  // filling the lists and choosing the first type set off no handler.
  etiquetteSeries();

  chooser_ = new FolderChooser(Drive1, Dir1, File1);
  setDossier(dialogFolder());
  elargitListes();

  // The row is -1 when the list has no current item, for instance once it is emptied; no file is
  // read then.
  connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) File1_Click();
  });
  connect(Combo1, &QComboBox::currentIndexChanged, this, &Form53::Combo1_Click);
  connect(Command1, &QPushButton::clicked, this, &Form53::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form53::Command2_Click);
}

void Form53::elargitListes() {
  // The column of lists as wide as the longest drive or type, the frame, the path below and the
  // buttons moved along with it.
  const int more = std::max(entriesShortfall(Drive1), entriesShortfall(Combo1));
  if (more == 0) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, File1, Combo1, Frame1, Frame2, Label4})
    w->resize(w->width() + more, w->height());
  for (QWidget* w : {Command1, Command2}) w->move(w->x() + more, w->y());
  twips::fixClientSize(this, kLargeur, kHauteur);
}

Form53* Form53::loaded() { return Session::instance().windowAs<Form53>("Form53"); }

Form53* Form53::load(int module, QTableWidget* grid) {
  Session& s = Session::instance();
  s.Module_Courant = module;
  Form53* w = loaded();
  if (!w) {
    w = new Form53();
    showChild(w);
    // Over the window whose grid receives the profile.
    centreOver(w, grid);
  } else {
    bringForward(w);
  }
  w->setDestination(module, grid);
  return w;
}

void Form53::setDestination(int module, QTableWidget* grid) {
  module_ = module;
  // destination_ is a QPointer, so it becomes null by itself when the grid is destroyed, and no
  // dangling pointer reaches Command1_Click.
  destination_ = grid;
}

QString Form53::dossier() const { return chooser_->folder(); }

void Form53::setDossier(const QString& chemin) { chooser_->setFolder(chemin); }

void Form53::Drive1_Change() { chooser_->enter(Drive1->currentData().toString()); }

void Form53::Dir1_Change() { chooser_->refreshFiles(); }

QString Form53::fichierSelectionne() const { return chooser_->selectedFile(); }

void Form53::etiquetteSeries() {
  // Only the labels of columns 1 and 3 are exchanged; the values drawn stay as they were read. A
  // change of type therefore needs no new reading of the file, just a redraw.
  const bool plEnPremier = Combo1->currentIndex() == static_cast<int>(windaxel::OrdreProfil::PlPuisEm);
  charts::ModeleGraphe& g = MSChart1->modele();
  g.setEtiquetteColonne(1, plEnPremier ? "pl*" : "Em");
  g.setEtiquetteColonne(3, plEnPremier ? "Em" : "pl*");
  MSChart1->redessine();
}

void Form53::Combo1_Click() { etiquetteSeries(); }

void Form53::File1_Click() {
  const QString chemin = fichierSelectionne();
  if (chemin.isEmpty()) return;
  // From here on, each way out must enable the window again or it would stay unusable: the
  // invalid-count branch does so before its message, the normal path on its last line.
  setEnabled(false);
  Label4->setText(QDir::toNativeSeparators(chemin));
  const windaxel::ProfilPressio profil = windaxel::Lit_Profil_Pressio(std::filesystem::path(chemin.toStdString()));
  Session& s = Session::instance();
  if (profil.compteInvalide) {
    // Enabled again before the message: a disabled window loses its place in front.
    setEnabled(true);
    s.dialogs().message(this, s.TabERR(160), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    bringForward(this);
    return;
  }
  // A file without points, or one that cannot be read, leaves no curve of the previous file,
  // which would pass for its own under the path shown.
  charts::Affecte_Donnees(MSChart1->modele(), windaxel::Table_Apercu_Profil(profil), s.graphes().Serie_Courante);
  etiquetteSeries();
  setEnabled(true);
}

void Form53::Command1_Click() {
  Session& s = Session::instance();
  const Destination* d = destination(module_);
  // The window it was opened for closed since (a new calculation, another project): said, and
  // nothing written, not even into the window shown in its place.
  if (d && !cibleOuverte({destination_, 0, 0}, this)) return;
  QTableWidget* grid = d ? destination_.data() : nullptr;
  const QString chemin = fichierSelectionne();
  if (grid && !chemin.isEmpty()) {
    // The file is read anew instead of being kept from the preview, so the grid receives its
    // content at the time of the click.
    const windaxel::ProfilPressio profil = windaxel::Lit_Profil_Pressio(std::filesystem::path(chemin.toStdString()));
    GridAdapter g(grid);
    if (profil.compteInvalide) {
      s.dialogs().message(this, s.TabERR(160), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    } else if (profil.lu) {
      // An empty optional means that the level is to be ignored, which differs from a level of 0.
      std::optional<double> z0;
      if (!Check1->isChecked()) z0 = Val(Text1->text().toStdString());
      // Row 0 is not available for layers, hence the - 1: a grid of 21 rows takes at most 20
      // lines, or kLignesCouchesImport if that is smaller.
      const int lignes = std::min(windaxel::kLignesCouchesImport, g.Rows() - 1);
      const windaxel::TransfertProfil t =
          windaxel::Prepare_Transfert(profil, static_cast<windaxel::OrdreProfil>(Combo1->currentIndex()), z0,
                                      s.projet.Base.Noms_Sols[0], lignes);
      for (size_t i = 0; i < t.lignes.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const windaxel::LigneProfil& l = t.lignes[i];
        g.setTextMatrix(row, 1, QString::fromStdString(l.nom));
        g.setTextMatrix(row, 2, QString::fromStdString(l.cote));
        g.setTextMatrix(row, d->colonnePl, QString::fromStdString(l.pl));
        if (d->colonneEm > 0) g.setTextMatrix(row, d->colonneEm, QString::fromStdString(l.em));
        // An imported layer is a new independent layer: nothing the row held stays with it, its
        // identity neither (a chooser or assistant aimed at the row finds it gone).
        g.setRowState(row, {});
        GridAdapterTexts texts(g);
        soildb::porteLien(texts, row, 0);
      }
      if (t.pointsIgnores > 0)
        s.dialogs().message(this,
                            texteMessage(kMessagePointsIgnores,
                                         {std::to_string(t.lignes.size()), std::to_string(t.pointsIgnores)}),
                            s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
      if (profil.fichierCourt)
        s.dialogs().message(this,
                            texteMessage(kMessageFichierCourt, {profil.compte, std::to_string(profil.points.size())}),
                            s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
    }
  }
  // Reached also when no file is selected or the file could not be used. It stays last because the
  // messages above take this window as their parent.
  s.unload(objectName());
}

void Form53::Command2_Click() { Session::instance().unload(objectName()); }

}  // namespace gelva
