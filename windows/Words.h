// The libraries' messages in the player's words: translated in the context "Messages", with the
// numbers written as the player's locale writes them. English stays exactly as Render says it.
#pragma once

#include <QString>

#include "engine/Message.h"

QString Words(const Message& message);
