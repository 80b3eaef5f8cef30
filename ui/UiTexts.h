#pragma once

// The UI text table is plain data shared with the connection layer; it lives in protocol/.
#include "protocol/UiTexts.h"
