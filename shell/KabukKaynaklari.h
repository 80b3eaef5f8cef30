#pragma once

// The program's pictures by resource name, as the shell and its screens ask for them. Names
// compare without regard to letter case. Our pictures are drawn as SVG and kept once, without
// the resolution suffix: a name ending in "_480_320" or "_960_640" that has no picture of its
// own is found under the name without the suffix. Pictures of other parts of the client
// (":/images/<folder>/...") are found too; the shell's own folder is preferred.

#include "common/GameTypes.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The resource path of a name ("" when there is none). Thread-safe.
QString KabukKaynakYolu(const QString &ad);
bool KabukKaynakVarMi(const QString &ad);
// The picture of a name: SVG drawn at `boyut` (an empty size: the picture's own size), other
// formats decoded with a size check. A missing or broken resource gives a null image. Thread-safe.
QImage KabukKaynakResmi(const QString &ad, const QSize &boyut = QSize());

// One entry of the image cache's preload list.
struct TOnbellekAdi
{
    QString ad;
    bool koseSeffaf = false; // the colour of the top-left pixel becomes transparent
};
// The preload list of a game, in order, with the resolution suffix S (avatars and animation
// buttons not included).
QList<TOnbellekAdi> OnbellekKaynakAdlari(TOyunNo oyunNo, const QString &S);
// The start screen's pictures with the suffix S.
QStringList GirisEkraniKaynakAdlari(const QString &S);
// Every name the shell and the start screen ask for (both suffixes, avatars, buttons).
QStringList KabukKaynakAdlari(TOyunNo oyunNo);
