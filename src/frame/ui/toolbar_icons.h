#pragma once
#include <QIcon>
#include <QString>

namespace gelva {
// The general tool bar's icons, drawn by the program, by button key ("Nouveau", "Ouvrir" ...).
QIcon toolbarIcon(const QString& key);
}  // namespace gelva
