#pragma once

// Shared types of the layered dialogs: answers, background-tap modes and result callbacks.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

enum TDialogResult_ { drTamam, drIptal };

// What a tap on the dimmed background of a toast does.
enum TZeminTiklamaTur_ {
    ztZeminTiklanamaz,            // nothing; the background blocks the screen
    ztZemineTiklanincaBeniYokEt,  // closes the toast
    ztZeminTiklanabilir,          // the screen outside the toast's strip stays usable
};

// After a message box or a toast is gone.
using TMyShowOkProc_ = std::function<void(const QString &Id)>;
// After a confirmation is gone.
using TMyDialogResultProc_ = std::function<void(const QString &Id, TDialogResult_ sonuc)>;
// After an input box is gone.
using TMyInputDialogResultProc_ =
    std::function<void(const QString &Id, TDialogResult_ sonuc, const QString &deger)>;

// A result callback together with the object it belongs to. When a context object was given
// and it is gone by the time the callback is due, the callback is skipped.
template <class Proc>
struct TBagliProc
{
    TBagliProc() = default;
    TBagliProc(QObject *baglam, Proc p) : m_baglam(baglam), m_bagli(baglam != nullptr), m_proc(std::move(p)) {}

    bool atanmis() const { return bool(m_proc); }
    // True when the callback may run now: it is set and its context (if any) still exists.
    bool calisabilir() const { return m_proc && (!m_bagli || !m_baglam.isNull()); }
    const Proc &proc() const { return m_proc; }
    void temizle()
    {
        m_proc = nullptr;
        m_baglam.clear();
        m_bagli = false;
    }

private:
    QPointer<QObject> m_baglam;
    bool m_bagli = false;
    Proc m_proc;
};
