// The libraries' messages in the player's words: translated in the context "Messages", with the
// numbers written as the player's locale writes them. English stays exactly as Render says it.
#pragma once

#include <QString>

#include "engine/Message.h"

QString Words(const Message& message);

// Points as the player's locale writes them: 12,350 or 12.350.
QString LocalPoints(std::int64_t points);
// A number with one decimal as the player's locale writes it: 96.4 or 96,4.
QString LocalTenths(double value);

// A translated text with a count (%n) in a window's context; English says `one` for a count of
// one. The source is marked for the translators with QT_TRANSLATE_N_NOOP where it is written.
QString Counted(const char* context, const char* source, const char* one, int n);
