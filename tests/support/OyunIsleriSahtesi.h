/*
 * Each override works in the same three steps: it appends its own name to the call list, then
 * hands its arguments to the matching callback if one is set, and otherwise passes them to the
 * wrapped object if there is one. With neither, a void call ends after the log entry and a call
 * with a result returns a fixed value. A callback therefore replaces the wrapped object for that
 * one call, while the other calls still reach it. Callbacks and the wrapped pointer are looked up
 * at call time, so a test can change them between two calls.
 */
#pragma once

// A recording fake of the game facade as the shell sees it (IOyunAltYapiIsleri), for tests that
// bind it to a shell (real or fake) in place of the facade. Every call is written by name into
// `cagrilar`; a test gives a call its own answer through the matching std::function. A call
// without one goes on to `ic` when set (a test that watches the real facade), else it gives the
// answer of a shell without a facade: nothing made, the queue wait true, no game running.
// Owner: the test that makes it (it must outlive its binding). Test thread only.

#include "tables/IOyunAltYapiIsleri.h"

#include <QStringList>

#include <functional>

// With `ic` set and only `paketThreadBekle` returning false, WaitForPacketThread logs one entry
// and gives false without asking `ic`, while a following DisposePacketThread still goes to `ic`. A
// callback that should add to the real behaviour has to call `ic` itself.
struct SahteOyunIsleri : IOyunAltYapiIsleri
{
    // Not owned: nothing here deletes it, so it must stay alive while calls can still arrive. It
    // must not point back to this object, or a call without a callback would recurse without end.
    IOyunAltYapiIsleri *ic = nullptr;
    // Holds names only, in call order, with no arguments; a test that cares about the values takes
    // them in a callback. Mutable because the const IsOnlineGameStarted writes to it too.
    mutable QStringList cagrilar;

    // Each callback below starts empty and is tested before use, since calling an empty
    // std::function throws.
    std::function<bool(bool disconnectOldu)> paketThreadBekle;
    std::function<void(bool Thden)> paketThreadBirak;
    TPaketIsleProc paketKuyrugaEkle;
    TOyunMasasiYuzeyiOlusturFunc onlineYuzey;
    std::function<QWidget *(QObject *AOwner)> offlineCerceve;
    TOfflineOyunMasasiYuzeyOlusturFunc offlineYuzey;
    std::function<QWidget *(QObject *AOwner, QWidget *Pparent)> masaListesi;
    TEkranIsleri masaOlayi;
    TMasayaMesajProc masaSohbeti;
    TMasayaOturdumProc masayaOturdu;
    TMasaAcProc masaAcildi;
    TYeniPuanlarProc yeniPuanlar;
    std::function<void()> masaAcmaFormu;
    TOyunKameraIzlemeProc kameraKaresi;
    std::function<bool()> oyunBasladi;
    TAltYapiEventProc oyunOlayi;

    // The name is logged before the callback runs, so calls the callback makes back into this
    // object appear after it in the list.
    bool WaitForPacketThread(bool disconnectOldu) override
    {
        cagrilar << QStringLiteral("WaitForPacketThread");
        if (paketThreadBekle)
            return paketThreadBekle(disconnectOldu);
        // True lets a caller that waits for the queue carry on when there is no queue behind the
        // fake.
        return ic ? ic->WaitForPacketThread(disconnectOldu) : true;
    }
    void DisposePacketThread(bool Thden) override
    {
        cagrilar << QStringLiteral("DisposePacketThread");
        if (paketThreadBirak)
            paketThreadBirak(Thden);
        else if (ic)
            ic->DisposePacketThread(Thden);
    }
    // The stream is moved on, and only one of the two branches runs, so it is handed over once.
    // With neither set, it is released when the parameter goes out of scope.
    void QueueIncomingGamePacket(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override
    {
        cagrilar << QStringLiteral("QueueIncomingGamePacket");
        if (paketKuyrugaEkle)
            paketKuyrugaEkle(oyunpaketi, baslik, std::move(stream));
        else if (ic)
            ic->QueueIncomingGamePacket(oyunpaketi, baslik, std::move(stream));
    }
    // The reference arguments are passed through uncopied; a callback that keeps the table record
    // for later checks must store its own copy.
    QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde) override
    {
        cagrilar << QStringLiteral("CreateOnlineSurface");
        if (onlineYuzey)
            return onlineYuzey(AOwner, zemin, MasaOzellik, Masano, Oyunbasladi, SiraKimde);
        // Null here means no surface was made, so the calling code under test must cope with a
        // null widget.
        return ic ? ic->CreateOnlineSurface(AOwner, zemin, MasaOzellik, Masano, Oyunbasladi, SiraKimde) : nullptr;
    }
    QWidget *CreateOfflineGameFrame(QObject *AOwner) override
    {
        cagrilar << QStringLiteral("CreateOfflineGameFrame");
        if (offlineCerceve)
            return offlineCerceve(AOwner);
        return ic ? ic->CreateOfflineGameFrame(AOwner) : nullptr;
    }
    QWidget *CreateOfflineSurface(QObject *AOwner, QWidget *zemin) override
    {
        cagrilar << QStringLiteral("CreateOfflineSurface");
        if (offlineYuzey)
            return offlineYuzey(AOwner, zemin);
        return ic ? ic->CreateOfflineSurface(AOwner, zemin) : nullptr;
    }
    QWidget *CreateTableList(QObject *AOwner, QWidget *Pparent) override
    {
        cagrilar << QStringLiteral("CreateTableList");
        if (masaListesi)
            return masaListesi(AOwner, Pparent);
        return ic ? ic->CreateTableList(AOwner, Pparent) : nullptr;
    }
    // Different values of `islemNo` leave the same log entry; only `masaOlayi` can tell them
    // apart.
    void HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5) override
    {
        cagrilar << QStringLiteral("HandleTableEvent");
        if (masaOlayi)
            masaOlayi(islemNo, str1, str2, str3, str4, str5);
        else if (ic)
            ic->HandleTableEvent(islemNo, str1, str2, str3, str4, str5);
    }
    void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                             TAlphaColor renk, uint8_t koyu, uint8_t yatik) override
    {
        cagrilar << QStringLiteral("HandleTableChatLine");
        if (masaSohbeti)
            masaSohbeti(Nick, durum, mesaj, safmesaj, renk, koyu, yatik);
        else if (ic)
            ic->HandleTableChatLine(Nick, durum, mesaj, safmesaj, renk, koyu, yatik);
    }
    void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                          uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis) override
    {
        cagrilar << QStringLiteral("HandleSatAtTable");
        if (masayaOturdu)
            masayaOturdu(disaridanmi, masano, yerno, oyunbasladi, sirakimde, katsayi, kameraizinleri, puanartis);
        else if (ic)
            ic->HandleSatAtTable(disaridanmi, masano, yerno, oyunbasladi, sirakimde, katsayi, kameraizinleri,
                                 puanartis);
    }
    // Answered by `masaAcildi`; the similarly named `masaAcmaFormu` belongs to ShowOpenTableForm.
    void HandleTableOpened(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                           const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) override
    {
        cagrilar << QStringLiteral("HandleTableOpened");
        if (masaAcildi)
            masaAcildi(Masano, Nick, puan, MasadakiYeri, ikonNo, MasaOzellik, tekrarsirala, odayaGiris);
        else if (ic)
            ic->HandleTableOpened(Masano, Nick, puan, MasadakiYeri, ikonNo, MasaOzellik, tekrarsirala, odayaGiris);
    }
    void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                         const QString &kelime) override
    {
        cagrilar << QStringLiteral("HandleNewScores");
        if (yeniPuanlar)
            yeniPuanlar(masano, YP, KD, puan, kelime);
        else if (ic)
            ic->HandleNewScores(masano, YP, KD, puan, kelime);
    }
    void ShowOpenTableForm() override
    {
        cagrilar << QStringLiteral("ShowOpenTableForm");
        if (masaAcmaFormu)
            masaAcmaFormu();
        else if (ic)
            ic->ShowOpenTableForm();
    }
    // Same single hand-over of the stream as in QueueIncomingGamePacket: a callback that wants
    // `ic` to see the frame as well must pass it on itself.
    void HandleTableCameraFrame(const QString &Nick, TStreamPtr stream) override
    {
        cagrilar << QStringLiteral("HandleTableCameraFrame");
        if (kameraKaresi)
            kameraKaresi(Nick, std::move(stream));
        else if (ic)
            ic->HandleTableCameraFrame(Nick, std::move(stream));
    }
    // A query is logged like an action, so code that asks repeatedly adds an entry each time; a
    // test comparing the whole list has to count these in.
    bool IsOnlineGameStarted() const override
    {
        cagrilar << QStringLiteral("IsOnlineGameStarted");
        if (oyunBasladi)
            return oyunBasladi();
        // The null check comes first and short-circuits, which gives false without a wrapped
        // object.
        return ic && ic->IsOnlineGameStarted();
    }
    void RaiseGameEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override
    {
        cagrilar << QStringLiteral("RaiseGameEvent");
        if (oyunOlayi)
            oyunOlayi(eventTur, str1, str2);
        else if (ic)
            ic->RaiseGameEvent(eventTur, str1, str2);
    }
};
