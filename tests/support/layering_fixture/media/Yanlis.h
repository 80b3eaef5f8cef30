#pragma once
// A planted fault for the layering check's own test: the media module sees only common and ui.
#include "ui/plus/OrtamEklentisi.h"
#include "tables/Masa.h"
