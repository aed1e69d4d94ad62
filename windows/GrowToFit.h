// Where a translated text is longer than its control was drawn for, the control grows just enough
// to show it whole, within its window: to the right while there is room, then to the left. Texts
// that fit (every English one) leave the window exactly as drawn.
#pragma once

class QWidget;

// Every fixed caption, label and frame title inside top, as they stand now.
void GrowToFit(QWidget* top);
