#pragma once

// The pictures of the room screen's buttons, drawn in code at the asked size: exit ("exit"),
// nick list ("kisiler"), menu ("menu"), membership star ("yildiz"), brand mark ("kelvoz"),
// send ("gonder"), a switch on ("cbc_sozlesme") or off ("cbu_sozlesme") and the user's avatar
// ("ikon<n>"). An unknown name gives an empty transparent picture. Main thread only.

#include <QImage>
#include <QString>

QImage OdaIkonu(const QString &ad, int boyut);
