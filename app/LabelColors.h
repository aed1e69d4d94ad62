// The colour of the table's labels, which SetTableLabelColor gives them: bright green over a
// background picture, navy without one.
#pragma once

#include <QColor>

inline const QColor kLabelsOverPicture{0, 255, 0};
inline const QColor kLabelsWithoutPicture{0, 0, 128};
