/*
 * Builds the window shared by the load and point generators and runs its cycle: the boxes are read
 * as text, the derived window's genere turns them into rows, the rows fill the window's own grid,
 * and Transferer copies that grid to the destination. A derived constructor adds its boxes, then
 * calls acheveChargement, which needs them in place for captions and hints. The destination is a
 * guarded pointer that becomes null when its grid is destroyed.
 */
#include "base/ui/twips.h"
#include "calc/calvorin/ui/fenetre_generateur.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "base/ui/twips.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "calc/calvorin/ui/entetes_cvr.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/picture_file.h"

namespace gelva::calvorin {

namespace {

constexpr int kHauteurEntetes = 425;  // twips
// Column widths (twips) that show a load's seven values side by side.
constexpr int kLargeurNumeros = 500, kLargeurValeurs = 950;
constexpr QSize kTailleImage{170, 120};

struct FormeFamille {
  const char* grille;
  int lignes, colonnes;
  int modeleEntetes;  // cvrgrid<n>.txt, the template of the CALVORIN grid the rows go to
  // Object names and design captions of "Générer", "Quitter" and the transfer button.
  const char *generer, *libelleGenerer, *quitter, *transfert;
};
// Row 0 holds the headings, hence the + 1. The 8 columns are the row number and seven values; a
// point needs 4, its number and three coordinates. Command1 and Command2 swap roles between the
// families: Command1 quits a load generator but generates in a point generator.
constexpr FormeFamille kCharges{"Grid1", kMaxLignesCharges + 1, 8, 2, "Command2", "Générer", "Command1", "Command3"};
constexpr FormeFamille kPoints{"Grid5", kMaxPointsGeneres + 1, 4, 5, "Command1", "Générer les points", "Command2",
                               "Command3"};

const FormeFamille& forme(FamilleGenerateur f) { return f == FamilleGenerateur::Charges ? kCharges : kPoints; }

}  // namespace

// The model is kept by reference, not copied, so it must outlive the window; the derived windows
// pass constants of static storage.
FenetreGenerateur::FenetreGenerateur(const ModeleGenerateur& modele) : modele_(modele) {
  setObjectName(QString::fromLatin1(modele.nom));
  // Closing destroys the window and its rows, so the next opening builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(modele.titre));
  const FormeFamille& f = forme(modele.famille);
  Session& s = Session::instance();

  auto* racine = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  saisie_ = new QGridLayout;
  haut->addLayout(saisie_, 1);
  auto* images = new QVBoxLayout;
  for (auto [nom, fichier] : {std::pair{"Image1", modele.image1}, std::pair{"Image2", modele.image2}}) {
    if (!fichier) continue;
    QLabel* image = libelle(nom, QString());
    image->setFixedSize(kTailleImage);
    image->setFrameShape(QFrame::Box);
    image->setAlignment(Qt::AlignCenter);
    // A missing picture leaves its frame empty.
    image->setPixmap(readPicture(s.Repertoire_Application + QString::fromLatin1(fichier), kTailleImage));
    images->addWidget(image);
  }
  images->addStretch();
  haut->addLayout(images);
  racine->addLayout(haut);

  // The grid stays hidden until the first generation; its place shows meanwhile.
  place_ = new QStackedWidget;
  auto* attente = new QFrame;
  if (modele.famille == FamilleGenerateur::Points) {
    attente->setObjectName("Shape1");
    attente->setFrameShape(QFrame::Box);
  }
  grille_ = new QTableWidget;
  grille_->setObjectName(QString::fromLatin1(f.grille));
  setupDataGrid(grille_, f.lignes, f.colonnes)->readOnly = true;
  grille_->setRowHeight(0, twips::px(kHauteurEntetes));
  GridAdapter g(grille_);
  g.setColWidth(0, kLargeurNumeros);
  for (int c = 1; c < f.colonnes; ++c) g.setColWidth(c, kLargeurValeurs);
  // A QStackedWidget shows the first page it is given, so attente must be added before the grid to
  // be what appears until Generer switches pages.
  place_->addWidget(attente);
  place_->addWidget(grille_);
  racine->addWidget(place_, 1);

  auto* boutons = new QHBoxLayout;
  QPushButton* generer = bouton(f.generer, QString::fromUtf8(f.libelleGenerer));
  QPushButton* transfert = bouton(f.transfert, QString::fromUtf8(modele.transfert));
  QPushButton* quitter = bouton(f.quitter, QString::fromUtf8("Quitter"));
  for (QPushButton* b : {generer, transfert, quitter}) boutons->addWidget(b);
  racine->addLayout(boutons);
  connect(generer, &QPushButton::clicked, this, &FenetreGenerateur::Generer);
  connect(transfert, &QPushButton::clicked, this, [this] { Transferer(); });
  connect(quitter, &QPushButton::clicked, this, &FenetreGenerateur::Quitter);
}

FamilleGenerateur FenetreGenerateur::famille() const { return modele_.famille; }

void FenetreGenerateur::acheveChargement() {
  Session& s = Session::instance();
  metEntetesCvr(this, grille_, forme(modele_.famille).modeleEntetes);
  if (!modele_.captions.empty()) applyCaptions(this, modele_.captions, [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, modele_.hints);
  resize(twips::size(modele_.largeur, modele_.hauteur));
  montreUnites();
}

void FenetreGenerateur::montreUnites() { nommeUnites(this, Session::instance().projet.Unites_Projet); }

// The object name Text<n> ties a box to the generation: litBoites, montreBoites and nomFaute find
// it by that name. So n must be unique in the window and below the size of Boites. With n = 7 the
// box is Text7 and its text reaches genere as b[7].
QLineEdit* FenetreGenerateur::ajouteBoite(QGridLayout* dans, int ligne, int n, const char* texte, const char* unite,
                                          const char* nomLibelle) {
  QLabel* l = libelle(nomLibelle ? nomLibelle : "", QString::fromUtf8(texte));
  QLineEdit* e = numberField(boite(QString("Text%1").arg(n).toLatin1().constData()));
  l->setBuddy(e);  // names the box in the messages
  dans->addWidget(l, ligne, 0);
  dans->addWidget(e, ligne, 1);
  if (unite) dans->addWidget(new QLabel(QString::fromUtf8(unite)), ligne, 2);
  return e;
}

// The position and size are counted in cells of `dans`, not in pixels: 0, 0, 2, 1 starts at the
// top left and covers two rows of one column.
QGridLayout* FenetreGenerateur::ajouteCadre(QGridLayout* dans, const char* nom, const char* titre, int ligne,
                                            int colonne, int hauteur, int largeur) {
  QGroupBox* c = cadre(nom, QString::fromUtf8(titre));
  dans->addWidget(c, ligne, colonne, hauteur, largeur);
  return new QGridLayout(c);
}

QGridLayout* FenetreGenerateur::ajoutePoint(QGridLayout* dans, const CadrePoint& point, int ligne, int colonne,
                                            int hauteur, int largeur) {
  QGridLayout* c = ajouteCadre(dans, point.nom, point.titre, ligne, colonne, hauteur, largeur);
  // Numbers and labels pair up by position: {6, 4, 5} with Xb, Yb, Zb puts Text6 on the first row,
  // Text4 on the second and Text5 on the third.
  for (size_t i = 0; i < 3; ++i) ajouteBoite(c, static_cast<int>(i), point.boites[i], point.libelles[i]);
  return c;
}

Boites FenetreGenerateur::litBoites() const {
  Boites b{};
  // Box numbers start at 1, so b[0] stays empty, as does the entry of a number the window has no
  // box for.
  for (size_t n = 1; n < b.size(); ++n)
    if (auto* e = findChild<QLineEdit*>(QString("Text%1").arg(n))) b[n] = e->text().toStdString();
  return b;
}

void FenetreGenerateur::montreBoites(const Boites& b) {
  for (size_t n = 1; n < b.size(); ++n) {
    auto* e = findChild<QLineEdit*>(QString("Text%1").arg(n));
    const QString texte = QString::fromStdString(b[n]);
    // An equal text is left alone, because setText would still move the cursor and clear the undo
    // history.
    if (e && e->text() != texte) e->setText(texte);
  }
}

void FenetreGenerateur::montreErreur(const QString& texte) {
  Session& s = Session::instance();
  s.dialogs().message(this, texte, s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
}

// A boite of 0 marks a fault in a generated row: row 3 gives "3 : " and the heading of the faulty
// column. Otherwise the label is found through the buddy set by ajouteBoite, and the object name
// serves if no label matches.
QString FenetreGenerateur::nomFaute(const FauteGeneration& f) const {
  if (f.boite == 0)
    return QString("%1 : %2").arg(f.ligne).arg(GridAdapter(grille_).TextMatrix(0, f.colonne).trimmed());
  const auto* boite = findChild<QLineEdit*>(QString("Text%1").arg(f.boite));
  for (const QLabel* l : findChildren<QLabel*>())
    if (boite && l->buddy() == boite) return captionName(l);
  return QString("Text%1").arg(f.boite);
}

void FenetreGenerateur::Generer() {
  // The grid takes its place before the outcome is known, so it appears even when the input is
  // refused.
  place_->setCurrentWidget(grille_);
  const Generation g = genere(litBoites());
  // Completed values go back into the boxes before the messages, so the user reads each message
  // beside the values it concerns. With boitesTapees set, the boxes keep what was typed.
  if (!g.boitesTapees) montreBoites(g.boites);
  // Every message of a generation says why its input is refused: an error.
  for (const MessageSaisie& m : g.messages) montreErreur(messageText(m));
  if (g.faute) montreErreur(Session::instance().TabERR(g.faute->message) + nomFaute(*g.faute));
  // A refused generation leaves the rows of the previous one in the grid.
  if (g.acceptee) remplit(g.lignes);
}

// Writes each cell outside the headings and row numbers, blank where no value exists, so a short
// list erases a longer one: 3 rows after 10 leave rows 4 to 10 empty. Rows beyond the grid's last
// are dropped.
void FenetreGenerateur::remplit(const std::vector<LigneGeneree>& lignes) {
  GridAdapterTexts t{GridAdapter(grille_)};
  grille_->setUpdatesEnabled(false);
  for (int r = 1; r < t.Rows(); ++r)
    for (int c = 1; c < t.Cols(); ++c) {
      // Grid indexes are one ahead of the list's: cell (1, 1) shows lignes[0][0].
      const size_t i = static_cast<size_t>(r - 1), k = static_cast<size_t>(c - 1);
      t.setTextMatrix(r, c, i < lignes.size() && k < lignes[i].size() ? lignes[i][k] : std::string());
    }
  grille_->setUpdatesEnabled(true);
}

void FenetreGenerateur::Transferer() {
  Session& s = Session::instance();
  s.Grille_Courante = grille_;
  const GridAdapterTexts source{GridAdapter(grille_)};
  // The adapter is made only while the destination grid still exists; otherwise transfereLignes
  // receives a null target and its issue decides what follows.
  std::optional<GridAdapterTexts> cible;
  if (destination_) cible.emplace(GridAdapter(destination_));
  const Transfert t = transfereLignes(source, cible ? &*cible : nullptr);
  // A copy, or having nothing to generate, closes the window. Any other issue shows its message
  // and keeps the window open with its rows.
  if (t.issue == IssueTransfert::Copie || t.issue == IssueTransfert::RienAGenerer) {
    if (t.issue == IssueTransfert::Copie) s.Grille_Courante = destination_.data();
    Quitter();
    return;
  }
  montreErreur(s.TabERR(messageRefus(t.issue, modele_.messages)));
}

// The session unloads by object name, which the constructor took from the model.
void FenetreGenerateur::Quitter() { Session::instance().unload(objectName()); }

void FenetreGenerateur::closeEvent(QCloseEvent* event) {
  // A point generator clears the status bar as it closes, whether by its button or by the window
  // frame; a load generator leaves the bar alone.
  if (modele_.famille == FamilleGenerateur::Points) Session::instance().Aide_Barre_Etat(QString());
  QWidget::closeEvent(event);
}

// nom must be the object name that the window made by cree takes, or an open window would not be
// found and a second one would be made. cree runs only when none is open. An open point generator
// takes the new destination without being brought forward.
FenetreGenerateur* ouvreGenerateur(const char* nom, const std::function<FenetreGenerateur*()>& cree,
                                   QTableWidget* destination) {
  Session& s = Session::instance();
  if (auto* w = s.windowAs<FenetreGenerateur>(QString::fromLatin1(nom))) {
    w->setDestination(destination);
    if (w->famille() == FamilleGenerateur::Charges) bringForward(w);
    return w;
  }
  FenetreGenerateur* w = cree();
  w->setDestination(destination);
  showChild(w);
  // Over the window whose grid receives the rows.
  centreOver(w, destination);
  return w;
}

}  // namespace gelva::calvorin
