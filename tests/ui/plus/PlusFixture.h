#pragma once

// A main form with a screen context over it, driven by a fake clock.

#include "ui/base/Clock.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

struct PlusOlay
{
    QString id;
    int sonuc = -1; // -1: message box
    QString deger;
    quint32 renk = 0;
    qint64 zaman = 0;
};

class PlusFixture : public ::testing::Test
{
protected:
    // A main form w x h with a surface covering it, and a context for it (ptExeTest, this
    // build's platform unless told).
    void kur(int w = 800, int h = 480, TPlatForm platform = BuildIdentity::kPlatform)
    {
        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("MainForm"));
        form->setStyleSheet(QStringLiteral("#MainForm { background: #2E7D5B; }"));
        zemin = new QWidget(form.get());
        zemin->setObjectName(QStringLiteral("zemin"));
        TEkranOrtam o;
        o.platform = platform;
        o.clock = &clock;
        o.uygulamaKlavyesi = false;
        ekran = std::make_unique<TEkran>(form.get(), zemin, ptExeTest, wtXHDPI, w, h, nullptr, nullptr, nullptr,
                                         nullptr, false, false, QStringLiteral("KelvozListem"), nullptr, 1, nullptr,
                                         nullptr, o);
        zemin->setGeometry(0, 0, w, h);
    }
    void TearDown() override
    {
        ekran.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form.reset();
    }
    TDialogYonetici &yon() { return *ekran->getDialogYonetici(); }
    // Lets the layouts run (they lay out on the next turn of the event loop).
    static void duzen()
    {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    // One turn of the event loop for the registry.
    void tur() { clock.advance(1); }

    TMyShowOkProc okKaydet()
    {
        return [this](const QString &id) { olaylar.push_back({id, -1, {}, 0, clock.nowMs()}); };
    }
    TDialogResultProc sonucKaydet()
    {
        return [this](const QString &id, TDialogResult s) { olaylar.push_back({id, int(s), {}, 0, clock.nowMs()}); };
    }
    TMyInputDialogResultProc inputKaydet()
    {
        return [this](const QString &id, TDialogResult s, const QString &d) {
            olaylar.push_back({id, int(s), d, 0, clock.nowMs()});
        };
    }
    TRenkSonucProc renkKaydet()
    {
        return [this](const QString &id, ui::AlphaColor r) { olaylar.push_back({id, -1, {}, r, clock.nowMs()}); };
    }

    ui::FakeClock clock;
    std::unique_ptr<QWidget> form;
    QWidget *zemin = nullptr;
    std::unique_ptr<TEkran> ekran;
    std::vector<PlusOlay> olaylar;
};
