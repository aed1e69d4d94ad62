// Every field of the game's record as one text, so that a test can show that an operation (or a
// turn abandoned at a yield) changed nothing. A held slot's face counts only while it is filled.
#pragma once

#include <string>

std::string RecordDump();
