#pragma once

// A camera link for the messenger's tests that only keeps who is in a camera conversation: it
// shows no pictures, sends nothing and its links neither start nor end. The tests of the chat
// form and of the chat's menu against a driven server hand it to the panel or the form they
// make. Test code, main thread.

#include "messenger/MsnKameraBaglantisi.h"

#include <QSet>
#include <QString>

#include <functional>

class KayitliKamera : public IMsnKameraBaglantisi
{
public:
    bool iletisimdeMiyim(const QString &nick) const override { return m_nickler.contains(nick); }
    void iletisimdekilereEkle(const QString &nick) override { m_nickler.insert(nick); }
    void iletisimdekilerdenCikart(const QString &nick) override { m_nickler.remove(nick); }
    void GostericileriKur(const QString &, QWidget *, QWidget *, std::function<void()>,
                          std::function<void(int)>) override
    {
    }
    void LinkBasladi(const QString &) override {}
    void LinkBitti(const QString &) override {}
    bool KareGoster(const QString &, const QByteArray &) override { return false; }
    void KarsiZeminRengineGec(const QString &) override {}
    void GostericileriBirak(const QString &) override {}
    void GonderProcKur(std::function<void(const QByteArray &)>) override {}
    void KareAlindi() override {}
    void BaglantiKoptu() override {}

private:
    QSet<QString> m_nickler;
};
