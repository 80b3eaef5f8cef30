#pragma once

// The messenger's connection-status screen: one line of text (the session's status line, which
// already ends in "...") and the reconnect button "Tekrar Bağlan", shown while the connection is
// made or after it was lost. Owned by the panel; main thread.

#include <QWidget>

#include <functional>

class QLabel;
class TMyButtonRect;

class TLyBaglantiMesajlari : public QWidget
{
    Q_OBJECT
public:
    TLyBaglantiMesajlari(QWidget *zemin, double s, std::function<void()> tekrarBaglan);
    void Goster(const QString &mesaj, bool tekrarBaglanGoster);
    QString Mesaj() const;
    bool TekrarBaglanGorunur() const;
    TMyButtonRect *TekrarBaglanDugmesi() const { return BTekrarBaglan; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    double m_s;
    QLabel *LMesaj = nullptr;
    TMyButtonRect *BTekrarBaglan = nullptr;
    std::function<void()> m_tekrarBaglan;
};
