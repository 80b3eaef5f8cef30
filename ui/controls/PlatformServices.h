#pragma once

#include <QString>

class QWidget;

// Whether drop shadows may be used (true on desktop).
bool IsHardwareAccelerationOn();

// Puts a drop shadow under control: direction in degrees, distance in pixels, opacity 0..1,
// softness 0..3. Does nothing without a control or when shadows are off.
void AddShadowEffect(QWidget *control, double direction, double distance, double opacity, double softness);

// Only http and https addresses with a host go to a browser; everything else is refused.
bool IsBrowsableUrl(const QString &url);

// Opens an http or https address in the system's default browser. Returns whether the system
// took it; other schemes (file, javascript, mailto, custom handlers...) are refused with false.
bool OpenUrlInBrowser(const QString &url);

// What the user is told when an address could not be opened (no browser, or one refused).
QString AdresAcilamadiMetni();
