#pragma once

// The text input box of the layered dialogs: a question, an edit (plain or for a password) and
// OK/Cancel. Created and freed by the dialog module (TDmMyDialog) on the main thread.

#include "ui/controls/MyEdit.h"
#include "ui/dialogs/MyDialogFrame.h"

class QPushButton;

namespace ui {
class LabelWidget;
} // namespace ui

class TfrMyInputDialog : public TMyDialogFrame
{
    Q_OBJECT
public:
    TfrMyInputDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                     TBagliProc<TMyInputDialogResultProc_> InputDialogResultProc, int maxlen, bool sifreli,
                     bool baslikortali, int katman, double ekrWOran);
    bool SonucGorevi(TProcGorev &g) override;
    bool KlavyeyiKapatir() const override { return true; }
    QWidget *OdakHedefi() override;
    void Cevapla(TDialogResult_ sonuc);
    // Hides the keyboard when the edit has the focus.
    bool KlavyeKapat();
    bool editOdakta() const;
    bool IptalTusu() override;

    ui::LabelWidget *LMesaj = nullptr;
    TMyEdit *EMesaj = nullptr;
    QPushButton *BTamam = nullptr;
    QPushButton *BIptal = nullptr;
    DialogMetrics::Bands bantlar;

protected:
    void ZemineBasildi() override;
    void PaneleBasildi() override;
    void Timer1Timer() override;
    ui::ErisimMetni erisimTuru() const override { return ui::ErisimMetni::MetinGirisi; }

private:
    QString m_Id;
    TBagliProc<TMyInputDialogResultProc_> m_InputDialogResultProc;
    TDialogResult_ m_Gsonuc = drIptal; // an input box freed unanswered reports Cancel
    QString m_Gdeger;
};
