#pragma once

// An incoming handler: it hands a stream on, it builds no request.

#include "common/MemoryStream.h"

TStreamPtr GelenAkisiVer(TMemoryStream &s);
