/*
 * Shows the start window, takes the language choice and opens the main window. The constructor
 * only builds the widgets; Form_Load then fills the session with paths, settings and language
 * texts, and Command1_Click confirms the choice and hands over. Form_Load calls Command1_Click
 * itself when the command line names a project, so openMainWindow has to be set before loading.
 * The window ends with deleteLater, so it must be created with new.
 */
#include "app/ui/start_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "frame/curve_styles.h"
#include "app/startup.h"
#include "frame/ui/default_button.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "soildb/ui/database_links.h"
#include "base/ui/twips.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kStartCaptions[] = {{246, "Command1"}};
}  // namespace

// A file that cannot be read gives a null pixmap, which leads to the drawn picture. A picture that
// loads is stretched to the exact size, even if its proportions change.
QPixmap startPicture(const QString& file, const QSize& size) {
  QPixmap picture(file);
  if (!picture.isNull()) return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Drawn picture: sky, soil layers, a footing and a pile, and the program's name.
  QPixmap drawn(size);
  QPainter p(&drawn);
  const int w = size.width(), h = size.height();
  // The sky and the layers on whole pixels, without smoothing: at start-up every millisecond shows.
  // The sky darker at the top, row by row in plain colours (a gradient brush works pixel by pixel).
  const QColor high("#1f4e79"), low("#6f9cc9");
  // Cut to whole pixels just like tops[0], so the sky ends where the first layer begins. A new
  // pixmap has undefined contents, so a gap between them would show.
  const int skyHeight = int(h * 0.45);
  for (int y = 0; y < skyHeight; ++y) {
    // Runs from 0 on the first row to 1 on the last; a sky of one row would otherwise divide by
    // zero.
    const double t = skyHeight > 1 ? double(y) / (skyHeight - 1) : 0;
    // Adding 0.5 before the cut rounds to the nearest value: red from 31 to 111 at t = 0.33 gives
    // 57.9, hence 57.
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    p.fillRect(0, y, w, 1, QColor(mix(high.red(), low.red()), mix(high.green(), low.green()), mix(high.blue(), low.blue())));
  }
  const QColor layers[] = {QColor("#c9a26a"), QColor("#a9834f"), QColor("#8c6b43"), QColor("#6e5436")};
  const double tops[] = {0.45, 0.6, 0.74, 0.87, 1.0};
  for (int i = 0; i < 4; ++i) {
    // The bottom is computed as the next layer's top, so no rounding gap opens: a height of 353
    // gives edges at 158, 211, 261, 307 and 353.
    const int top = int(h * tops[i]), bottom = int(h * tops[i + 1]);
    p.fillRect(0, top, w, bottom - top, layers[i]);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 40, 20, 90), 1, Qt::DashLine));
  for (int i = 1; i < 4; ++i) p.drawLine(QPointF(0, h * tops[i]), QPointF(w, h * tops[i]));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#d9d9d9"));
  p.drawRect(QRectF(w * 0.12, h * 0.40, w * 0.18, h * 0.07));  // footing
  p.drawRect(QRectF(w * 0.52, h * 0.36, w * 0.03, h * 0.50));  // pile
  p.drawRect(QRectF(w * 0.47, h * 0.34, w * 0.13, h * 0.04));  // pile cap
  p.setPen(QPen(QColor("#b3261e"), 3));
  for (int i = 0; i < 3; ++i) {
    // The arrows stand at 0.15, 0.21 and 0.27 of the width, within the footing's 0.12 to 0.30.
    const double x = w * (0.15 + i * 0.06);
    p.drawLine(QPointF(x, h * 0.22), QPointF(x, h * 0.37));
    p.drawLine(QPointF(x, h * 0.37), QPointF(x - 6, h * 0.33));
    p.drawLine(QPointF(x, h * 0.37), QPointF(x + 6, h * 0.33));
  }
  // The application's own font, larger: a second family would cost its own lookup at start-up.
  QFont title = QApplication::font();
  title.setPointSize(44);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRectF(w * 0.55, h * 0.05, w * 0.42, h * 0.2), Qt::AlignRight | Qt::AlignVCenter, "GELVA");
  QFont sub = QApplication::font();
  sub.setPointSize(11);
  p.setFont(sub);
  p.drawText(QRectF(w * 0.35, h * 0.22, w * 0.62, h * 0.08), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromUtf8("Fondations superficielles et profondes"));
  return drawn;
}

FrmAcceuil::FrmAcceuil(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
  setObjectName("frmAcceuil");
  setFixedSize(twips::size(8310, 5325));
  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setGeometry(twips::rect(0, 0, 8295, 5295));  // its picture comes with the load
  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  frame->setGeometry(twips::rect(6480, 2040, 1695, 1335));
  frame->setStyleSheet("#Frame1 { background: rgba(255, 255, 255, 210); border: 1px solid #8a5a14; "
                       "border-radius: 3px; }");
  auto* group = new QButtonGroup(this);
  for (int k = 0; k < 4; ++k) {
    options_[k] = new QRadioButton(frame);
    options_[k]->setObjectName(QString("Option%1").arg(k + 1));
    options_[k]->setGeometry(twips::rect(240, 240 + 240 * k, 1335, 255));
    // The group keeps the choice exclusive across the four buttons, and its ids match the option
    // numbers 1 to 4.
    group->addButton(options_[k], k + 1);
  }
  command1_ = new QPushButton("OK", this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(twips::rect(6960, 4800, 1215, 375));
  useDefaultButton(this, command1_, command1_);
  connect(command1_, &QPushButton::clicked, this, &FrmAcceuil::Command1_Click);
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(300);
  connect(timer1_, &QTimer::timeout, this, &FrmAcceuil::Timer1_Timer);
}

// k counts from 1 to 4 and is not checked.
QRadioButton* FrmAcceuil::option(int k) const { return options_[k - 1]; }

std::optional<int> FrmAcceuil::selectedOption() const {
  for (int k = 0; k < 4; ++k)
    if (options_[k]->isChecked()) return k + 1;
  return std::nullopt;
}

void FrmAcceuil::Form_Load(std::optional<app::SettingsOnDisk> settings) {
  Session& s = Session::instance();
  timer1_->start();
  const app::ProgramFiles& files = s.programFiles();
  s.Repertoire_Application = QString::fromStdString(files.Repertoire_Application.string()) + "/";
  image1_->setPixmap(startPicture(QString::fromStdString(files.startPicture().string()), image1_->size()));
  s.Styles_Courbes = app::Styles_Courbes();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  show();

  // Settings passed in are moved from, not read again; the file is read here only when the caller
  // gave none.
  app::StartState start =
      app::prepareStart(files, settings ? std::move(*settings) : app::readSettingsOnDisk(files));
  s.settings = start.settings;
  onDisk_ = start.onDisk;
  for (int k = 1; k <= 4; ++k) options_[k - 1]->setText(QString::fromStdString(s.settings.Noms_Langues[k]));
  // Must come before the visibility test below and before the direct call of Command1_Click, since
  // both depend on which button is checked.
  if (start.option) options_[*start.option - 1]->setChecked(true);
  // A language without a name is no choice to offer: only the one in force shows nameless.
  for (QRadioButton* o : options_) o->setVisible(!o->text().trimmed().isEmpty() || o->isChecked());
  s.soilDatabase().Choix_Coherence = 1;
  s.Nom_Produit = QString::fromUtf8(app::Nom_Produit.data(), int(app::Nom_Produit.size()));
  s.Libelle_Version = QString::fromUtf8(app::Libelle_Version.data(), int(app::Libelle_Version.size()));
  s.Dossier_Langue = QString::fromStdString(start.language.files.Dossier_Langue);
  // The tables have to be in the session before any caption or message text is looked up.
  s.setLanguage(std::move(start.language.load.tables));
  // Without its language files the program has no captions or messages: say which file failed.
  if (start.language.load.error) afficheErreur(this, start.language.load.error);

  // With a project on the command line nobody has to press OK: the checked option is confirmed at
  // once, and the caption is skipped because the window closes.
  if (!s.commandLineProject().isEmpty()) {
    Command1_Click();
    return;
  }
  applyCaptions(this, kStartCaptions, [&s](int entry) { return s.TabTXT(entry); });
}

void FrmAcceuil::Command1_Click() {
  Session& s = Session::instance();
  app::StartConfirmation done = app::confirmStart(s.programFiles(), s.settings, selectedOption(), &onDisk_);
  // The choice is lost for the next start; the program still opens.
  if (done.settingsError) afficheErreur(this, done.settingsError);
  if (done.decimal.warn) {
    s.dialogs().message(this, s.TabERR(139), s.TabERR(37), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  // Stopped only after the messages above, so the alert keeps running while they wait for an
  // answer.
  timer1_->stop();
  hide();
  if (openMainWindow) openMainWindow();
  // Deferred because this runs inside the button's own clicked signal or inside Form_Load;
  // deleting at once would destroy objects still in use.
  deleteLater();
}

// Repeats every 300 ms from Form_Load until OK, each alert lasting 250 ms; Qt shows it only while
// the window is not the active one.
void FrmAcceuil::Timer1_Timer() { QApplication::alert(this, 250); }

}  // namespace gelva
