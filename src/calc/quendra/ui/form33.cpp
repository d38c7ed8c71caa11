/*
 * Offers two buttons that each write a fixed code into one cell of the target grid and then close
 * the window. Both go through ecrit, which asks cible_ for the row at the click, since rows may
 * have moved while the window stood open.
 */
#include "calc/quendra/ui/form33.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "calc/quendra/saisie_quendra.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kCaptions[] = {{78, "Form33"}, {79, "Command1"}, {80, "Command2"}};
}  // namespace

Form33::Form33(const CelluleCible& cible) : cible_(cible) {
  setObjectName("Form33");
  // Closing destroys the window, so an outside pointer to it must notice the deletion, as Form17's
  // QPointer does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Liaison du pieu à la semelle"));
  auto* v = new QVBoxLayout(this);
  QPushButton* encastre = bouton("Command1", "Pieu ENCASTRE dans la semelle");
  QPushButton* articule = bouton("Command2", "Pieu ARTICULE dans la semelle");
  v->addWidget(encastre);
  v->addWidget(articule);
  connect(encastre, &QPushButton::clicked, this, [this] { ecrit("0"); });
  connect(articule, &QPushButton::clicked, this, [this] { ecrit("1"); });
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
}

void Form33::ecrit(const char* liaison) {
  // Comes before any use of the grid or the row: a target that is gone ends the click with nothing
  // written.
  if (!cibleOuverte(cible_, this)) return;
  GridAdapter a(cible_.grille);
  const int ligne = cible_.ligneActuelle();
  a.setTextMatrix(ligne, quendra::kColonneLiaison, QString::fromLatin1(liaison));
  a.setRow(ligne);
  a.setCol(quendra::kColonneLiaison);
  close();
}

}  // namespace gelva
