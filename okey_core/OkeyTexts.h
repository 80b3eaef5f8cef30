#pragma once

#include <QString>

#include <cstdint>

// The Okey table's own texts (balloons, hints and hand labels), apart from the main UI table.
inline constexpr int kOkeyMessageCount = 54;

// Text number of language row row. Row 1 (Turkish) and numbers 1 to 54 give the texts; any other
// row or number gives the empty text.
QString OkeyMessageText(int32_t number, uint8_t row);
