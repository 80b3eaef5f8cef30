#pragma once

// What the offers page, the add-contact page, the search dialogs and their rows need from the
// messenger panel: its screen context (scale, Plus dialogs), its connection, the contact list's
// lookups, the own nick and paid flag, the do-not-show list of the search, the picture request
// and the main tabs. The panel TKelvozTazuOrtak implements it; tests give a stand-in. Main
// thread.

#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>

class QWidget;
class TEkran;
class TLyKisiEkle;
class TLyTeklifler;

// How long a waiting toast blocks its page when no answer comes (a lost answer never freezes
// the page; the user is told that the operation could not be completed).
inline constexpr int kIslemHintSuresiMs = 30000;

class IMsnTeklifPaneli
{
public:
    virtual ~IMsnTeklifPaneli() = default;
    // The width fraction of the panel's toasts.
    virtual double hintIcinEkranWOran() const = 0;
    // Hands a packet to the connection.
    virtual void PaketGonder(TStreamPtr stream) = 0;
    // A waiting toast "ProfilResmiHint" + DonusNo on zemin and packet 67.
    virtual void ResimIste(const QString &Nicki, uint8_t DonusNo, QWidget *zemin) = 0;
    // A waiting toast under id on zemin that holds it until the answer closes it, or, after
    // kIslemHintSuresiMs without one, goes with a note that the operation could not be
    // completed.
    virtual void BekleNotuGoster(QWidget *zemin, const QString &id, const QString &metin) = 0;
    // The contact list holds this nick (ASCII letters compared without case).
    virtual bool ListedeVar(const QString &Nick) const = 0;
    // Contacts in the friends group, sub-groups counted.
    virtual int ArkadasSayisi() const = 0;
    virtual QString Nickim() const = 0;
    virtual bool getParali() const = 0;
    // The do-not-show list of the search answers (memory only; compared without case).
    virtual void AramaSonucundaGostermeEkle(const QString &Nick) = 0;
    virtual bool AramaSonucundaGosterilmez(const QString &Nick) const = 0;
    // Main tab 4 ("Teklifler"): added with its message mark, or marked unless selected.
    virtual void TeklifTabiEkleIsaretle() = 0;
    // Removes main tab 1 to 4; when one was removed, tab 1 is selected.
    virtual void AnaTabBaslikCikart(int tekilindis) = 0;
    // Selects a main tab as if it was tapped.
    virtual void AnaTabSec(int tekilindis) = 0;
    virtual TLyTeklifler *Teklifler() const = 0;
    virtual TLyKisiEkle *KisiEkle() const = 0;
};
