#include "charts/ui/dessin_graphe.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "charts/points_au_pixel.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/session.h"
#include "base/ui/named_font.h"
#include "base/ui/twips.h"
#include "charts/ui/marques.h"
#include "charts/ui/trace_courbes.h"

namespace gelva {

using namespace charts;

namespace {

Qt::PenStyle styleTrait(int style) {
  static const Qt::PenStyle kStyles[] = {Qt::NoPen,      Qt::SolidLine,   Qt::DashLine,  Qt::DotLine,
                                         Qt::DashDotLine, Qt::DashDotDotLine, Qt::DotLine, Qt::DashDotLine,
                                         Qt::DashDotDotLine, Qt::DashLine};
  return style >= 0 && style <= 9 ? kStyles[style] : Qt::SolidLine;
}

// A chart's font sized in pixels of its 96-dpi layout: drawn on a printer page, whose painter
// scales that layout up, it keeps the size it has beside the curves on screen.
QFont policeGraphe(const std::string& nom, double points, bool gras = false, bool italique = false,
                   bool souligne = false) {
  QFont f = namedFont(nom, points, gras, italique, souligne);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::max(1.0, points) * 96 / 72))));
  return f;
}

QFont versQFont(const Police& police) {
  return policeGraphe(police.nom, police.taille, police.gras, police.italique, police.souligne);
}

QRectF versQRect(const Rect& r) { return QRectF(r.x, r.y, r.largeur, r.hauteur); }

// The chart's axis on `cote`, kept from one drawing to the next (an axis removed goes only at
// the next event, and would still be drawn by a drawing made at once).
// `place`: the axis's length in pixels, over which the labels must stand apart.
QCategoryAxis* axeEtiquete(QChart* chart, Qt::Alignment cote, const Axe& axe, const Echelle& e, double place) {
  QCategoryAxis* a = nullptr;
  for (QAbstractAxis* existant : chart->axes(cote == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical))
    if (auto* c = qobject_cast<QCategoryAxis*>(existant)) a = c;
  if (!a) {
    a = new QCategoryAxis;
    chart->addAxis(a, cote);
  }
  const std::vector<double> toutes = graduations(e);
  // Labels too wide for their graduations (a narrow chart, long numbers) are shown one in two,
  // or fewer, rather than cut to a few letters.
  const QFontMetricsF mesure(policeGraphe("Arial", 7));
  double largest = mesure.height();
  if (cote == Qt::AlignBottom)
    for (double v : toutes) largest = std::max(largest, mesure.horizontalAdvance(QString::fromStdString(etiquetteAxe(axe, v))));
  const double pas = toutes.size() > 1 ? place / static_cast<double>(toutes.size() - 1) : place;
  const size_t saut = pas > 0 ? std::max<size_t>(1, static_cast<size_t>(std::ceil((largest + 6) / pas))) : 1;
  // Labels are keys of the axis: a repeated text (rounded by the format) gets a blank more.
  QStringList textes;
  std::vector<double> valeurs;
  for (size_t i = 0; i < toutes.size(); i += saut) {
    QString texte = QString::fromStdString(etiquetteAxe(axe, toutes[i]));
    while (textes.contains(texte)) texte += ' ';
    textes << texte;
    valeurs.push_back(toutes[i]);
  }
  // An axis that does not change is left alone: each change lays every curve out again.
  bool memes = a->categoriesLabels() == textes && a->min() == e.minimum && a->max() == e.maximum;
  for (int i = 0; memes && i < textes.size(); ++i) memes = a->endValue(textes[i]) == valeurs[static_cast<size_t>(i)];
  if (!memes) {
    for (const QString& label : a->categoriesLabels()) a->remove(label);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setRange(e.minimum, e.maximum);
    a->setStartValue(e.minimum);
    for (int i = 0; i < textes.size(); ++i) a->append(textes[i], valeurs[static_cast<size_t>(i)]);
  }
  a->setLineVisible(false);
  a->setTitleVisible(false);
  a->setLabelsFont(policeGraphe("Arial", 7));
  a->setTruncateLabels(false);
  a->setGridLineVisible(axe.stylePrincipal != 0);
  a->setGridLinePen(QPen(QColor(192, 192, 192), 1, styleTrait(axe.stylePrincipal)));
  a->setMinorGridLineVisible(false);
  return a;
}

// A frame of the given style around `r`.
void cadre(QPainter& p, const QRectF& r, int style, double largeur) {
  if (style == 0) return;
  p.save();
  p.setBrush(Qt::NoBrush);
  const double w = std::max(1.0, largeur);
  p.setPen(QPen(Qt::black, style >= 3 ? w + 1 : w));
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  if (style == 2) p.drawRect(r.adjusted(3, 3, -3, -3));
  p.restore();
}

}  // namespace

QColor versQColor(Couleur c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
Couleur depuisQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QColor couleurSerie(const ModeleGraphe& g, int serie, const CouleursCourbes& couleurs) {
  const Serie* s = g.serie(serie);
  if (s && s->couleurPoints) return versQColor(*s->couleurPoints);
  const int courbe = (serie + 1) / 2;
  if (courbe < 1 || courbe > kCurveColourCount) return Qt::black;
  return versQColor(colourOfEntry(couleurs[static_cast<size_t>(courbe)]));
}

void placeChart(QChart* chart, const Disposition& d) {
  if (chart->plotArea() == versQRect(d.zone)) return;
  chart->setPlotArea(versQRect(d.zone));
  // Now, not at the next event: a drawing may follow at once.
  if (chart->layout()) chart->layout()->activate();
}

void construitChart(QChart* chart, const ModeleGraphe& g, const Disposition& d, const CouleursCourbes& couleurs,
                    Support support) {
  chart->legend()->hide();
  chart->setTitle(QString());
  chart->setMargins(QMargins());
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundBrush(versQColor(g.fond.couleur));
  chart->setBackgroundPen(Qt::NoPen);
  chart->setPlotAreaBackgroundVisible(false);
  chart->setAnimationOptions(QChart::NoAnimation);
  if (chart->layout()) chart->layout()->setContentsMargins(0, 0, 0, 0);

  axeEtiquete(chart, Qt::AlignBottom, g.axes[kAxeX], d.echelleX, d.zone.largeur);
  axeEtiquete(chart, Qt::AlignLeft, g.axes[kAxeY], d.echelleY, d.zone.hauteur);

  // The curves are drawn by an item of their own over the plot: Qt Charts series lay every
  // point out again, and outline it, at each change.
  chart->removeAllSeries();
  std::vector<TraceCourbes::Courbe> courbes;
  for (int s = 1; s + 1 <= g.nbSeries(); s += 2) {
    const Serie& serie = *g.serie(s);
    const QColor couleur = couleurSerie(g, s, couleurs);
    TraceCourbes::Courbe c;
    c.pen = QPen(couleur, std::max(1.0, serie.largeurTrait / twips::kDrawingPerPixel), styleTrait(serie.styleTrait));
    c.pen.setCosmetic(support == Support::Ecran);
    const bool marques = serie.marquesVisibles && serie.styleMarque != 15;
    if (marques)
      c.marque = imageMarque(serie.styleMarque, couleur,
                             std::max(3, static_cast<int>(std::lround(serie.tailleMarque / twips::kDrawingPerPixel))));
    std::vector<PointCourbe> courbe;
    courbe.reserve(static_cast<size_t>(g.nbLignes()));
    for (int r = 0; r < g.nbLignes(); ++r) {
      auto x = g.valeur(r, s - 1), y = g.valeur(r, s);
      if (x && y) courbe.push_back({*x, *y});
    }
    // On screen only the points the pixels show are drawn; a page, finer, takes them all.
    if (support == Support::Ecran) courbe = pointsAuPixel(courbe, d, marques);
    c.points.reserve(static_cast<qsizetype>(courbe.size()));
    for (const PointCourbe& p : courbe) c.points.append(QPointF(d.px(p.x), d.py(p.y)));
    courbes.push_back(std::move(c));
  }
  TraceCourbes::de(chart)->montre(versQRect(d.zone), std::move(courbes));
  placeChart(chart, d);
}

void dessineDecorations(QPainter& p, const ModeleGraphe& g, const Disposition& d, const CouleursCourbes& couleurs) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  cadre(p, versQRect(d.graphe), g.fond.styleCadre, g.fond.largeurCadre);

  // Axis lines: across the plot at the crossing, else on its edge.
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(d.zone.x, d.ligneAxeX), QPointF(d.zone.x + d.zone.largeur, d.ligneAxeX));
  p.drawLine(QPointF(d.ligneAxeY, d.zone.y), QPointF(d.ligneAxeY, d.zone.y + d.zone.hauteur));

  const Axe& ax = g.axes[kAxeX];
  if (ax.titreVisible && !ax.titre.empty()) {
    p.setFont(versQFont(ax.policeTitre));
    const double h = hauteurTexte(ax.policeTitre.taille);
    p.drawText(QRectF(d.bandeX.x, d.bandeX.y + d.bandeX.hauteur - h, d.bandeX.largeur, h), Qt::AlignCenter,
               QString::fromStdString(ax.titre));
  }
  const Axe& ay = g.axes[kAxeY];
  if (ay.titreVisible && !ay.titre.empty()) {
    p.setFont(versQFont(ay.policeTitre));
    const double h = hauteurTexte(ay.policeTitre.taille);
    p.save();
    p.translate(d.bandeY.x, d.bandeY.y + d.bandeY.hauteur);
    p.rotate(-90);
    p.drawText(QRectF(0, 0, d.bandeY.hauteur, h), Qt::AlignCenter, QString::fromStdString(ay.titre));
    p.restore();
  }

  // Series-name labels beside the points of the series that carry them.
  for (int s = 1; s <= g.nbSeries(); ++s) {
    const Serie& serie = *g.serie(s);
    if (!serie.etiquettes.actives) continue;
    const int x = s % 2 == 1 ? s - 1 : s - 2;  // the X column of the curve the series belongs to
    p.setFont(policeGraphe("Arial", std::max(1.0f, serie.etiquettes.taille)));
    p.setPen(Qt::black);
    const QString nom = QString::fromStdString(g.etiquetteColonne(s));
    for (int r = 0; r < g.nbLignes(); ++r) {
      auto vx = g.valeur(r, x), vy = g.valeur(r, x + 1);
      if (vx && vy) p.drawText(QPointF(d.px(*vx) + 3, d.py(*vy) - 3), nom);
    }
  }

  if (d.titre.largeur > 0) {
    p.setFont(versQFont(g.titre.police));
    const int alignement = Qt::AlignCenter | (g.titre.retourLigne ? Qt::TextWordWrap : 0);
    QRectF occupe;
    p.drawText(versQRect(d.titre), alignement, QString::fromStdString(g.titre.texte), &occupe);
    cadre(p, occupe.adjusted(-4, -2, 4, 2), g.titre.styleCadre, g.titre.largeurCadre);
  }

  if (d.legende.largeur > 0) {
    const QRectF r = versQRect(d.legende);
    p.fillRect(r, g.legende.remplissage == 1 ? versQColor(g.legende.couleurFond) : QColor(Qt::transparent));
    p.setPen(QPen(Qt::black, std::max(1.0, static_cast<double>(g.legende.largeurCadre))));
    p.drawRect(r);
    p.setFont(policeGraphe("Arial", 7));
    double y = r.y() + 4;
    for (int s : d.seriesLegende) {
      if (y + d.hauteurLigneLegende > r.bottom()) break;
      const double milieu = y + d.hauteurLigneLegende / 2;
      const Serie& serie = *g.serie(s);
      const QColor couleur = couleurSerie(g, s, couleurs);
      p.setPen(QPen(couleur, 2, styleTrait(serie.styleTrait)));
      p.drawLine(QPointF(r.x() + 4, milieu), QPointF(r.x() + 22, milieu));
      p.setPen(Qt::black);
      p.drawText(QRectF(r.x() + 26, y, r.width() - 28, d.hauteurLigneLegende), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(g.etiquetteColonne(s)));
      y += d.hauteurLigneLegende;
    }
  }
  p.restore();
}

void dessineGraphe(QPainter& painter, const QRectF& cible, const ModeleGraphe& g, const CouleursCourbes& couleurs) {
  if (cible.width() <= 0 || cible.height() <= 0) return;
  const double dpi = painter.device() ? painter.device()->logicalDpiX() : 96;
  const double facteur = dpi > 0 ? 96.0 / dpi : 1.0;
  const QSizeF logique(cible.width() * facteur, cible.height() * facteur);
  const Disposition d = disposition(g, logique.width(), logique.height());

  QGraphicsScene scene;
  auto* chart = new QChart;
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), logique));
  construitChart(chart, g, d, couleurs, Support::Page);
  scene.setSceneRect(QRectF(QPointF(0, 0), logique));
  painter.fillRect(cible, versQColor(g.fond.couleur));
  scene.render(&painter, cible, scene.sceneRect(), Qt::IgnoreAspectRatio);

  painter.save();
  painter.translate(cible.topLeft());
  painter.scale(cible.width() / logique.width(), cible.height() / logique.height());
  dessineDecorations(painter, g, d, couleurs);
  painter.restore();
}

void dessineGraphe(QPainter& painter, const QRectF& cible, const ModeleGraphe& g) {
  dessineGraphe(painter, cible, g, Session::instance().graphes().Couleurs_Courbes);
}

}  // namespace gelva
