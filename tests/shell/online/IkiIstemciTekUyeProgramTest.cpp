// Two real clients of one member, offscreen against the local service: DENEME is in a room on the
// first client when the second logs in as DENEME too. The service lets the nick in once: the
// newer login wins, and the first client is told why on the page of the lost connection ("Başka
// cihazdan Nickinizle giriş yapıldı", with "Tekrar Bağlan"), not only that the connection broke.

#include "tests/shell/online/IkiIstemciOdaTesti.h"

#include "room/frTabMesaj.h"
#include "shell/frGriZemin.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class IkiIstemciTekUyeProgramTest : public IkiIstemciOdaTesti
{
protected:
    TfrTabMesaj *mesajTabi() const { return griZemin() ? griZemin()->MesajTabi() : nullptr; }
};

} // namespace

TEST_F(IkiIstemciTekUyeProgramTest, TheClientANewerLoginOfItsMemberThrowsOffIsToldWhy)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    ikinciAc();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] { odaListesineGir(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mesajTabi() != nullptr; }, kBekleme)) << "the first client was not thrown off";
    EXPECT_EQ(mesajTabi()->Mesaj(), QStringLiteral("Başka cihazdan Nickinizle giriş yapıldı"));
    EXPECT_TRUE(mesajTabi()->TekrarBaglanGorunur());
    ikincide([&] {
        EXPECT_TRUE(odaListesi()) << "the newer login lost its room list";
        EXPECT_EQ(dmb()->Nickim, QStringLiteral("DENEME"));
    });
}
