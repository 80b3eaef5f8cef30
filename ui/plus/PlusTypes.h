#pragma once

// Shared types of the messenger side's screen context and its "Plus" dialogs.

#include "common/GameCatalogue.h" // TWindowsTestCozunurluk (the test screen profiles)
#include "common/GameTypes.h"     // TPlatForm
#include "ui/base/AlphaColor.h"
#include "ui/dialogs/DialogTypes.h"

#include <QString>

#include <functional>

class QEvent;
class QObject;

// The answer of a Plus dialog and the background-tap mode: the same values as the layered
// dialogs' types, so one set of names serves both families.
using TDialogResult = TDialogResult_;
using TZeminTiklamaTur = TZeminTiklamaTur_;

// What kind of window the screen context lays out for.
enum TProgTur : uint8_t {
    ptMobilTest, // a desktop window that imitates a phone screen (a test profile)
    ptExeTest,   // a desktop window of a given size
    ptExeGercek, // the same, for a release build
};

enum TArkaOnPlanTur : uint8_t { aoArkaPlanaGecti, aoOnPlanaGecti };

// Callbacks of the screen context's owner.
using TMainFormOnShowOldu = std::function<void(int pcW, int pcH)>;
using TOrientationChanged = std::function<void()>;
using TBackBasildi = std::function<void()>;
using TArkaOnPlanaGecti = std::function<void(TArkaOnPlanTur Tur)>;
// true when the on-screen keyboard appeared, false when it went.
using TKlavyeGosterimdeGizlendiProc = std::function<void(bool gosterimde)>;
// The application-event handler handed to the context (stored only).
using TApplicationEventHandler = std::function<bool(QEvent *event, QObject *context)>;

// Result callbacks of the Plus dialogs.
using TMyShowOkProc = std::function<void(const QString &Id)>;
using TDialogResultProc = std::function<void(const QString &Id, TDialogResult sonuc)>;
using TMyInputDialogResultProc = std::function<void(const QString &Id, TDialogResult sonuc, const QString &deger)>;
using TRenkSonucProc = std::function<void(const QString &Id, ui::AlphaColor secilenRenk)>;
using TOrientationChangedProc = std::function<void()>;

// Callbacks of the further Plus frames.
class QListWidget;
class QPlainTextEdit;
using TCoktanSecimTamamProc =
    std::function<void(const QString &dlgID, int index, const QString &Str, const QString &Bilgi)>;
using TcontanSecimIptalProc = std::function<void(const QString &dlgID)>;
using TMemoButtonProc = std::function<void(const QString &dlgID, bool ilkbuton, QPlainTextEdit *Memo)>;
// kapan: the callback may set it to false to keep the dialog open.
using TOnlineAramaAcClicked = std::function<void(const QString &dlgID, const QString &seciliStr, bool &kapan)>;
using TOnlineAramaOnTyping = std::function<void(const QString &dlgID, const QString &yazi, QListWidget *Lb)>;
