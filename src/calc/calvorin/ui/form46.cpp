/*
 * Draws and prints the plan of settlements at one level. Loading reads the point table once and
 * copies the module data; each choice of settlement, level or bubbles then builds a new plan from
 * those two, without reading the file again. The plan is held by the drawing widget, which paints
 * it on screen and from which printing takes it, so the page shows the same plan as the window.
 */
#include "calc/calvorin/ui/form46.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "frame/ui/child_window.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "base/ui/named_font.h"
#include "base/ui/named_widgets.h"
#include "calc/calvorin/disposition_plan.h"
#include "calc/calvorin/plan_tassement_page.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/messages_calvorin.h"
#include "printing/ui/print_run.h"
#include "printing/ui/printer_choice.h"
#include "project/projet.h"
#include "translation/ui/caption_applier.h"

namespace gelva::calvorin {
namespace {

const QString kNom = QStringLiteral("Form46");
constexpr int kTexteTitre = 765;

// Each pair gives the text table entry and the name of the widget that shows it; the names must
// match those set in the constructor.
constexpr CaptionSetting kCaptions[] = {
    {136, "Form46"},  {137, "Frame1"},  {138, "Frame2"},  {139, "Frame3"}, {140, "Label1"},
    {141, "Option4"}, {142, "Option5"}, {143, "Check1"},  {100, "Option1"}, {102, "Option2"},
    {101, "Option3"}, {75, "Command2"}, {6, "Command1"},
};

// The lowest byte is red, then green, then blue: 0x0080FF gives red 255, green 128, blue 0.
QColor couleurQt(printing::Rgb c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

GraphePlan::GraphePlan(QWidget* parent) : QWidget(parent) {
  setObjectName("Graph1");
  // As wide as the plan laid out for the page: twice as wide as high, its title above.
  setMinimumSize(680, 380);
  // Without this, Qt would not fill a child widget with its palette colour; paintEvent draws
  // straight onto that white ground.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void GraphePlan::setPlan(Plan plan) {
  plan_ = std::move(plan);
  update();
}

void GraphePlan::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF titre(font(), this);
  painter.drawText(QRectF(0, 5, width(), titre.height()), Qt::AlignCenter, QString::fromStdString(plan_.titre));
  // Without points only the title shows. Otherwise the plan keeps 6 pixels free at the left, right
  // and bottom: in a widget 680 by 380 with a title 15 high, it gets 668 by 349 starting at (6,
  // 25), so it ends at 674 and 374.
  if (plan_.points.empty()) return;
  // The plan as the page prints it, laid out once and scaled into the room under the title.
  const EchellePlan e = echellePlan(6, 10 + titre.height(), width() - 12.0, height() - 16 - titre.height());
  const DispositionPlan d = planDeReference(plan_);
  QFont f = namedFont("Arial", 8, false, false, false);
  // A pixel size must be above zero, hence the floor of 1 when the scale is very small.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(kTaillePlan * e.echelle))));
  painter.setFont(f);
  const double ligne = mesurePlan("").second * e.echelle;
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  const AxesPlan a = axesPlan(d, e);
  painter.drawRect(QRectF(a.cadre.x, a.cadre.y, a.cadre.largeur, a.cadre.hauteur));
  for (const TraitPlan& t : a.graduations) painter.drawLine(QPointF(t.x1, t.y1), QPointF(t.x2, t.y2));
  // Takes a position already in widget pixels; only the measured width is scaled here. Text that
  // turns out wider than its measure is still drawn whole, since clipping is off.
  auto texte = [&](double x, double y, const std::string& t) {
    painter.drawText(QRectF(x, y, mesurePlan(t).first * e.echelle, ligne), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     QString::fromStdString(t));
  };
  for (const TextePlan& t : a.textes) texte(t.x, t.y, t.texte);
  // All bubbles are drawn before the first cross or label, so that a large bubble cannot cover the
  // mark of a neighbouring point.
  for (const PointPlan& p : plan_.points) {
    const double r = rayonBulle(plan_, p, kRayonBullePlan) * e.echelle;
    // A point whose radius is zero or less gets no bubble but keeps its cross and label below.
    if (r <= 0) continue;
    const auto [px, py] = d.cadrage.position(p);
    painter.setPen(Qt::NoPen);
    painter.setBrush(couleurQt(couleurCode(p.couleur)));
    painter.drawEllipse(QPointF(e.versX(px), e.versY(py)), r, r);
  }
  const double m = kMarquePlan * e.echelle;
  // Goes by index because the leader lines and label positions of the layout are stored in the
  // order of the points.
  for (size_t i = 0; i < plan_.points.size(); ++i) {
    const PointPlan& p = plan_.points[i];
    const auto [px, py] = d.cadrage.position(p);
    const QPointF centre(e.versX(px), e.versY(py));
    // The cross the page draws, a little thicker so that its colour shows.
    painter.setPen(QPen(couleurQt(couleurCode(p.couleur)), 2));
    painter.drawLine(centre - QPointF(m, 0), centre + QPointF(m, 0));
    painter.drawLine(centre - QPointF(0, m), centre + QPointF(0, m));
    if (const auto& s = d.renvois[i]) {
      painter.setPen(QPen(couleurQt(kCouleurRenvoi), 1));
      painter.drawLine(QPointF(e.versX(s->x1), e.versY(s->y1)), QPointF(e.versX(s->x2), e.versY(s->y2)));
    }
    if (p.libelle.empty()) continue;
    painter.setPen(Qt::black);
    texte(e.versX(d.libelles[i].x), e.versY(d.libelles[i].y), p.libelle);
  }
}

Form46::Form46() {
  setObjectName(kNom);
  setAttribute(Qt::WA_DeleteOnClose);
  graph1_ = new GraphePlan(this);
  auto* cote = new QVBoxLayout;

  auto* frame1 = nomme(new QGroupBox, "Frame1");
  auto* l1 = new QVBoxLayout(frame1);
  option1_ = nomme(new QRadioButton, "Option1");
  option2_ = nomme(new QRadioButton, "Option2");
  option3_ = nomme(new QRadioButton, "Option3");
  for (QRadioButton* o : {option1_, option2_, option3_}) {
    l1->addWidget(o);
    // The clicked signal comes from the user only, not from setChecked, so the defaults set in
    // Form_Load do not build a plan before the table is read.
    connect(o, &QRadioButton::clicked, this, &Form46::PlanTassement);
  }
  cote->addWidget(frame1);

  auto* frame2 = nomme(new QGroupBox, "Frame2");
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(nomme(new QLabel, "Label1"));
  combo1_ = nomme(new QComboBox, "Combo1");
  l2->addWidget(combo1_);
  // Likewise, activated is not sent when the code fills the list or sets its index; Form_Load
  // therefore draws the first plan itself.
  connect(combo1_, &QComboBox::activated, this, &Form46::PlanTassement);
  cote->addWidget(frame2);

  auto* frame3 = nomme(new QGroupBox, "Frame3");
  auto* l3 = new QVBoxLayout(frame3);
  // Radio buttons exclude each other only within one parent, so this pair is independent of the
  // three in the first frame. Neither is connected: the choice is read when printing and leaves
  // the screen as it is.
  option4_ = nomme(new QRadioButton, "Option4");
  option5_ = nomme(new QRadioButton, "Option5");
  l3->addWidget(option4_);
  l3->addWidget(option5_);
  auto* command2 = nomme(new QPushButton, "Command2");
  l3->addWidget(command2);
  connect(command2, &QPushButton::clicked, this, &Form46::Command2_Click);
  cote->addWidget(frame3);

  check1_ = nomme(new QCheckBox, "Check1");
  QPalette bleu = check1_->palette();
  bleu.setColor(QPalette::WindowText, Qt::blue);
  check1_->setPalette(bleu);
  connect(check1_, &QCheckBox::clicked, this, &Form46::PlanTassement);
  cote->addWidget(check1_);
  auto* command1 = nomme(new QPushButton, "Command1");
  // "Quitter" unloads the window, frame and entry of the window list with it.
  connect(command1, &QPushButton::clicked, this, [] { Session::instance().unload(kNom); });
  cote->addWidget(command1);
  cote->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(graph1_, 1);
  layout->addLayout(cote);
}

Form46* Form46::loaded() { return Session::instance().windowAs<Form46>(kNom); }

Form46* Form46::load() {
  Session& s = Session::instance();
  if (Form46* w = loaded()) {
    // A window whose run still stands is returned as it is, with the user's choices; otherwise it
    // is unloaded and a new one reads the table again.
    if (s.runViews.stands(w)) return w;
    s.unload(kNom);
  }
  auto* w = new Form46;
  showChild(w, QPoint(0, 0));
  w->Form_Load();
  return w;
}

void Form46::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  growToLayout(this);
  option1_->setChecked(true);
  option5_->setChecked(true);
  graph1_->setPlan({});
  const std::string chemin = s.projet.Chemin_Projet;
  // A copy, so that later entries in the CALVORIN window do not mix with the results read from the
  // table.
  if (auto* section = s.projet.sectionAs<SectionCalvorin>(ModuleId::Calvorin)) donnees_ = section->donnees();
  FileError erreur;
  if (chemin.empty()) {
    // A project without a path has no table to look for, so the error is set directly and reported
    // below like a failed read.
    erreur = FileError::fileNotFound(".A01");
  } else {
    const std::string a01 = baseName(chemin) + ".A01";
    // Ties the window to this table for the check made in load().
    s.runViews.add(this, moduleNumber(ModuleId::Calvorin), {a01});
    table_ = lisTableTassements(a01, &erreur);
  }
  if (erreur) {
    // Leaving here keeps the level list empty, which makes PlanTassement return at once, and the
    // drawing stays blank.
    afficheErreur(this, erreur);
    return;
  }
  for (const std::string& n : table_.niveaux) combo1_->addItem(QString::fromStdString(n));
  if (combo1_->count() == 0) {
    s.dialogs().message(this, s.TabERR(kMsgAucuneCote), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  combo1_->setCurrentIndex(0);
  PlanTassement();
}

Tassement Form46::tassementChoisi() const {
  if (option2_->isChecked()) return Tassement::TroisD;
  if (option3_->isChecked()) return Tassement::Oedometrique;
  // The first option is the default and needs no test of its own.
  return Tassement::UnD;
}

void Form46::PlanTassement() {
  Session& s = Session::instance();
  if (combo1_->count() == 0) return;
  // The qualified name is needed: inside this method the plain one would find the method itself,
  // not the function that builds the plan.
  graph1_->setPlan(calvorin::PlanTassement(table_, donnees_, combo1_->currentText().toStdString(),
                                           tassementChoisi(), check1_->isChecked(),
                                           s.TabTXT(kTexteTitre).toStdString()));
}

void Form46::Command2_Click() {
  printing::PrinterChoice& choix = Session::instance().Choix_Imprimante();
  // A printer check that is not set counts as no printer. The user must then choose a PDF file,
  // and nothing is printed if that choice fails.
  if (!(choix.printersInstalled && choix.printersInstalled()) && !printing::choosePdfFile(this)) return;
  // Printing works on its own copy, which a redraw of the window cannot change.
  const Plan plan = graph1_->plan();
  const bool couleurs = option5_->isChecked();
  printing::imprimeSurChoix(this, moduleNumber(ModuleId::Calvorin), [&](printing::Canvas& c, const printing::PageContext& page) {
    imprimePlan(c, plan, couleurs, page);
  });
}

}  // namespace gelva::calvorin
