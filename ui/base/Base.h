#pragma once

// The widget foundation of the client's controls, in one include. Like the client's controls,
// RectWidget, ImageWidget and LabelWidget are visible from creation when given a parent (also
// when the parent is already shown); DockLayout::place shows what it places unless it was
// hidden on purpose.
#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageSource.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
