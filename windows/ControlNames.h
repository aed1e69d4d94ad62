// The names (objectName) by which tests find a window's controls: the control's own name in the
// window, with its index for one of a row.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>

namespace ControlNames {

inline void Name(std::initializer_list<std::pair<QWidget*, const char*>> controls) {
  for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

// Each control of the row as name_<index>.
template <class Row>
void NameRow(const Row& row, const char* name) {
  int index = 0;
  for (QWidget* control : row) {
    control->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index++));
  }
}

}  // namespace ControlNames
