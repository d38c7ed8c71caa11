/*
 * Reads calculation results from files picked in two tabs, shows them, and transfers them to the
 * pile chosen in the QUENDRA window. Picking a file fills h_ or j_, and the labels are redrawn
 * from these; the transfer takes h_ and j_ themselves, not the label texts. Each pick or clearing
 * also tells the session's runViews which file the values come from, and Command1_Click has it
 * confirm them before writing. The axis options and the swap box feed both the label colours and
 * the transfer.
 */
#include "calc/quendra/ui/form35.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "base/ui/utf8_text.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/messages_quendra.h"
#include "frame/ui/folder_chooser.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/target_cell.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

// One caption entry can serve several widgets: 88 goes to both Option1 and Label45, so changing
// that text changes the radio button and the heading together.
const CaptionSetting kCaptions[] = {
    {81, "Form35"},   {82, "Frame2"},   {82, "Frame1"},   {83, "Frame3"},   {83, "Frame5"},  {84, "Frame4"},
    {84, "Frame6"},   {85, "Command1"}, {86, "Command4"}, {86, "Command3"}, {87, "Frame9"},  {88, "Option1"},
    {89, "Option2"},  {90, "Option3"},  {91, "Check1"},   {88, "Label45"},  {89, "Label46"}, {6, "Command2"},
};
// The order must match the pointer arrays in montreHaliko and montreJoraven, which pair name and
// value by position alone. In the Joraven list the first five belong to axis XZ and the last five
// to YZ, a split marque() relies on.
const char* const kNomsHaliko[] = {"Mu :", "Tz0 :", "Q1 :", "Q2 :", "Q3 :", "Q4 :", "y1 :", "y2 :", "y3 :", "y4 :"};
const char* const kNomsJoraven[] = {"R1 :", "R2 :", "R3 :", "Tx0 :", "My0 :", "R4 :", "R5 :", "R6 :", "Ty0 :", "Mx0 :"};
const char* const kRougeFonce = "color: rgb(128, 0, 0);";
const char* const kBleu = "color: rgb(0, 0, 255);";

// One tab: the lists, the title and date, the values and the clear button.
QWidget* onglet(int n, QComboBox*& drive, QListWidget*& dir, QListWidget*& file, std::array<QLabel*, 2>& titres,
                std::array<QLabel*, 10>& valeurs, const char* const* noms, QPushButton*& effacer) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  // n = 1 gives the Haliko object names, any other value the Joraven ones; the captions find their
  // widgets by these names, so they must agree with kCaptions.
  const bool haliko = n == 1;
  auto* listes = cadre(haliko ? "Frame1" : "Frame2", QString::fromUtf8("Disques - Répertoires - Fichiers"));
  auto* hl = new QHBoxLayout(listes);
  auto* gauche = new QVBoxLayout;
  drive = nomme(new QComboBox, haliko ? "Drive1" : "Drive2");
  dir = nomme(new QListWidget, haliko ? "Dir1" : "Dir2");
  file = nomme(new QListWidget, haliko ? "File1" : "File2");
  gauche->addWidget(drive);
  gauche->addWidget(dir);
  hl->addLayout(gauche);
  hl->addWidget(file);
  v->addWidget(listes);
  auto* titre = cadre(haliko ? "Frame3" : "Frame5", QString::fromUtf8("Titre du fichier et date du calcul "));
  auto* vt = new QVBoxLayout(titre);
  for (auto& t : titres) {
    t = new QLabel;
    vt->addWidget(t);
  }
  v->addWidget(titre);
  auto* cadreValeurs = cadre(haliko ? "Frame4" : "Frame6", QString::fromUtf8("Valeurs des paramètres correspondants "));
  auto* g = new QGridLayout(cadreValeurs);
  if (!haliko) {
    g->addWidget(libelle("Label45", "Axe XZ"), 0, 0, 1, 2);
    g->addWidget(libelle("Label46", "Axe YZ"), 0, 2, 1, 2);
  }
  for (int k = 0; k < 10; ++k) {
    valeurs[static_cast<size_t>(k)] = new QLabel;
    // Five values per pair of columns, below row 0, which holds the axis headings of the Joraven
    // tab. For k = 7, 7 / 5 * 2 = 2 and 7 % 5 + 1 = 3: the name goes to row 3, column 2, and its
    // value to column 3.
    const int colonne = k / 5 * 2, rang = k % 5 + 1;
    g->addWidget(new QLabel(QString::fromLatin1(noms[k])), rang, colonne);
    g->addWidget(valeurs[static_cast<size_t>(k)], rang, colonne + 1);
  }
  v->addWidget(cadreValeurs);
  effacer = bouton(haliko ? "Command4" : "Command3", "Effacer les valeurs");
  v->addWidget(effacer);
  return page;
}

}  // namespace

Form35::Form35(Form17& fenetre) : fenetre_(fenetre) {
  setObjectName("Form35");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Assistance à la détermination des paramètres pour un calcul Quendra"));
  auto* v = new QVBoxLayout(this);
  SSTab1 = nomme(new QTabWidget, "SSTab1");
  QPushButton *effacer1 = nullptr, *effacer2 = nullptr;
  SSTab1->addTab(onglet(1, Drive1, Dir1, File1, titresHaliko_, valeursHaliko_, kNomsHaliko, effacer1),
                 QString::fromUtf8("Utilisation des résultats de Haliko"));
  QWidget* joraven = onglet(2, Drive2, Dir2, File2, titresJoraven_, valeursJoraven_, kNomsJoraven, effacer2);
  auto* frame9 = cadre("Frame9", QString::fromUtf8("Données à transférer "));
  auto* h9 = new QHBoxLayout(frame9);
  Option1 = nomme(new QRadioButton("Axe XZ"), "Option1");
  Option2 = nomme(new QRadioButton("Axe YZ"), "Option2");
  Option3 = nomme(new QRadioButton("les Deux"), "Option3");
  for (QRadioButton* o : {Option1, Option2, Option3}) h9->addWidget(o);
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Permuter les axes XZ et YZ pendant le transfert.")), "Check1");
  static_cast<QVBoxLayout*>(joraven->layout())->addWidget(frame9);
  static_cast<QVBoxLayout*>(joraven->layout())->addWidget(Check1);
  SSTab1->addTab(joraven, QString::fromUtf8("Utilisation des résultats de Joraven"));
  v->addWidget(SSTab1);
  auto* boutons = new QHBoxLayout;
  QPushButton* transfert = bouton("Command1", "Validation et Transfert vers Quendra");
  QPushButton* quitter = bouton("Command2", "Quitter");
  boutons->addWidget(transfert);
  boutons->addWidget(quitter);
  v->addLayout(boutons);

  // The choosers take the widgets that onglet() created through its reference parameters, so both
  // tabs must be built first.
  chooser1 = new FolderChooser(Drive1, Dir1, File1);
  chooser2 = new FolderChooser(Drive2, Dir2, File2);
  chooser1->setParent(this);
  chooser2->setParent(this);
  chooser1->setPatterns({"*.B03"});
  chooser2->setPatterns({"*.D02"});
  // A change of folder clears that tab's values, so the labels do not go on showing a file that
  // has left the list.
  connect(chooser1, &FolderChooser::folderChanged, this, [this] { oublieHaliko(); });
  connect(chooser2, &FolderChooser::folderChanged, this, [this] { oublieJoraven(); });
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  connect(File2, &QListWidget::itemClicked, this, [this] { File2_Click(); });
  connect(effacer1, &QPushButton::clicked, this, [this] { oublieHaliko(); });
  connect(effacer2, &QPushButton::clicked, this, [this] { oublieJoraven(); });
  // The list type is spelled out because radio button and check box pointers do not deduce to a
  // common type in a braced list.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Option1, Option2, Option3, Check1})
    connect(b, &QAbstractButton::clicked, this, [this] { marque(); });
  connect(transfert, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(quitter, &QPushButton::clicked, this, [this] { close(); });

  Session& s = Session::instance();
  // It writes into the QUENDRA window's pile row: it goes with the data that window shows.
  s.runViews.aim(this, moduleNumber(ModuleId::Quendra));
  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  if (!dossier.isEmpty()) {
    chooser1->setFolder(dossier);
    chooser2->setFolder(dossier);
  }
  // setChecked does not emit clicked, so marque() has to be called by hand to give the labels
  // their first colours.
  Option3->setChecked(true);
  marque();
  SSTab1->setCurrentIndex(1);
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
}

quendra::Axes Form35::axes() const {
  if (Option1->isChecked()) return quendra::Axes::XZ;
  if (Option2->isChecked()) return quendra::Axes::YZ;
  return quendra::Axes::Deux;
}

// Built from the same two settings that transfere receives, so the colours follow what the user
// has chosen for the transfer.
quendra::Marquage Form35::marquage() const { return quendra::marquage(axes(), Check1->isChecked()); }

void Form35::marque() {
  const quendra::Marquage m = marquage();
  // Labels 0 to 4 follow m.xz and 5 to 9 follow m.yz: with xz true and yz false, R1 to My0 turn
  // dark red and R4 to Mx0 blue. The Haliko colours below are fixed, with Mu and Tz0 in red.
  for (size_t k = 0; k < 10; ++k) valeursJoraven_[k]->setStyleSheet((k < 5 ? m.xz : m.yz) ? kRougeFonce : kBleu);
  for (size_t k = 0; k < 10; ++k) valeursHaliko_[k]->setStyleSheet(k < 2 ? kRougeFonce : kBleu);
}

void Form35::montreHaliko() {
  titresHaliko_[0]->setText(q(h_.titreHaut));
  titresHaliko_[1]->setText(q(h_.titreBas));
  const std::string* v[] = {&h_.Mu, &h_.Tz0, &h_.Q[1], &h_.Q[2], &h_.Q[3], &h_.Q[4],
                            &h_.y[1], &h_.y[2], &h_.y[3], &h_.y[4]};
  for (size_t k = 0; k < 10; ++k) valeursHaliko_[k]->setText(q(*v[k]));
}

void Form35::montreJoraven() {
  titresJoraven_[0]->setText(q(j_.titreHaut));
  titresJoraven_[1]->setText(q(j_.titreBas));
  const std::string* v[] = {&j_.R[1], &j_.R[2], &j_.R[3], &j_.Tx0, &j_.My0,
                            &j_.R[4], &j_.R[5], &j_.R[6], &j_.Ty0, &j_.Mx0};
  for (size_t k = 0; k < 10; ++k) valeursJoraven_[k]->setText(q(*v[k]));
}

void Form35::File1_Click() {
  const QString f = chooser1->selectedFile();
  retiens(ModuleId::Haliko, f);
  // No selection gives default values, matching the empty file list that retiens has just
  // registered.
  h_ = f.isEmpty() ? quendra::ValeursHaliko{} : quendra::litResultatHaliko(f.toStdString());
  montreHaliko();
}

void Form35::File2_Click() {
  const QString f = chooser2->selectedFile();
  retiens(ModuleId::Joraven, f);
  // h_ is left alone, so one file from each tab can be held for the same transfer.
  j_ = f.isEmpty() ? quendra::ValeursJoraven{} : quendra::litResultatJoraven(f.toStdString());
  montreJoraven();
}

// Serves both the clear button and a change of folder. The registration goes along with the
// values; otherwise the transfer would still be confirmed against a file whose values are gone.
void Form35::oublieHaliko() {
  retiens(ModuleId::Haliko, {});
  h_ = {};
  montreHaliko();
}

void Form35::oublieJoraven() {
  retiens(ModuleId::Joraven, {});
  j_ = {};
  montreJoraven();
}

void Form35::retiens(ModuleId module, const QString& fichier) {
  Session::instance().runViews.read(this, moduleNumber(module),
                                    fichier.isEmpty() ? std::vector<std::filesystem::path>{}
                                                      : std::vector<std::filesystem::path>{fichier.toStdString()});
}

void Form35::Command1_Click() {
  // The values shown are no longer in the files they were read from: nothing of them goes.
  if (!Session::instance().runViews.confirms(this)) return;
  // The pile chosen, wherever rows moved it; deleted, cleared or pasted over since, it is gone:
  // said, and nothing written.
  const CelluleCible& pieu = fenetre_.pieuCible();
  // A ligne of 0 means no pile was chosen yet: this check is skipped and transfere gets row 0, its
  // false result bringing up the message below. The check is for a pile that was chosen and has
  // since gone.
  if (pieu.ligne > 0 && !cibleOuverte(pieu, this)) return;
  GridAdapterTexts t2{GridAdapter(fenetre_.Grid2)}, t3{GridAdapter(fenetre_.Grid3)};
  // Both h_ and j_ are passed whichever tab is in front. On false the window stays open with its
  // values, so the user can click a pile row and try again.
  if (!quendra::transfere(h_, j_, axes(), Check1->isChecked(), t2, t3, pieu.ligneActuelle())) {
    Session& s = Session::instance();
    s.dialogs().message(this, s.TabERR(quendra::kMsgAucunPieuSelectionne), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return;
  }
  close();
}

}  // namespace gelva
