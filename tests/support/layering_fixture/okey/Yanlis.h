#pragma once
// A planted fault for the layering check's own test.
#include "shell/frmOyun.h"
#include "okey_core/model/Tile.h"
