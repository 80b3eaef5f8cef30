#pragma once
// A planted fault for the layering check's own test.
#include "ui/base/Clock.h"
#include <QWidget>
