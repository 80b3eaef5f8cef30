/*
 * Holds the messenger's fixed texts and the two nick transformations. A text is found by its
 * number, which is its position in the table plus one, so inserting or removing a row would shift
 * the meaning of each later number. The nick functions work on a copy, one UTF-16 unit at a time,
 * and touch letters by ASCII range, so Turkish letters escape the case changes. SanitizeNick
 * prepares a nick for use, while CapitalizeFirstLetter only shapes one for display.
 */
#include "messenger/MessengerMetinleri.h"

#include "common/AsciiText.h"

#include <array>

namespace {

// Row 1 (Turkish), texts 1 to 113.
const std::array<const char16_t *, kMessengerMetinSayisi> kMessengerMetinler = {
    u"Daduzi", // 1
    u"Kişi Ekle", // 2
    u"Özeller", // 3
    u"Erkek", // 4
    u"Bayan", // 5
    u"Kamera Var", // 6
    u"Kamera Yok", // 7
    u"Arkadaşlarım", // 8
    u"Cevap Beklediklerim", // 9
    u"Ana bilgisayardan sunucu bilgileri alınıyor", // 10
    u"Bağlantı kurulamadı.Lütfen daha sonra tekrar deneyiniz", // 11
    u"Sunucu ile bağlantı koptu.İnternet bağlantınızı kontrol ediniz", // 12
    u"Sunucu bilgileri alındı.Bağlantı kurulacak", // 13
    u"Sunucu ile bağlantı kuruluyor", // 14
    u"Bağlantı kuruldu", // 15
    u"Tekrar Bağlan", // 16
    u"Kayıtlı girişte beklenmedik bir hata oluştu.Daha sonra tekrar deneyiniz", // 17
    u"Nick veya şifre hatalı", // 18
    u"Nick ile Ara", // 19
    u"Online Olanlarda Ara", // 20
    u"Eklenecek Nick", // 21
    u"İşleminiz Yapılıyor", // 22
    u"Bu nick listenizde var", // 23
    u"İşlem esnasında beklenmedik bir hata oluştu", // 24
    u"Bu kişi zaten arkadaş listenizde", // 25
    u"Daha önce teklif göndermişsiniz.Cevap bekleniyor", // 26
    u"Bu kişiye tekrar teklif gönderebilmeniz için belli gün sayısı geçmeli", // 27
    u"Bu kişi arkadaş listenize eklenirken beklenmedik bir hata oluştu", // 28
    u"+ Bu kişi arkadaş listenize eklendi", // 29
    u"Arkadaş listesine ekleme teklifiniz gönderildi", // 30
    u"Böyle bir nick sistemde kayıtlı değil", // 31
    u"Günlük teklif gönderme limitiniz dolmuş.Sınırsız kullanım için süper kullanıcı olun", // 32
    u"Bu kişinin belirlediği teklif alma kriterlerine uymuyorsunuz", // 33
    u"Süper kullanıcı olmadığınızdan 5 ten fazla arkadaşınız varken teklif gönderemezsiniz.", // 34
    u"Teklifler", // 35
    u"Sizi listesine eklemek isteyenler", // 36
    u"Arkadaş Daduzi", // 37
    u"Kabul", // 38
    u"İptal", // 39
    u"Resmi", // 40
    u"E", // 41
    u"B", // 42
    u"Başka cihazdan Nickinizle giriş yapıldı", // 43
    u"Ne zaman giriş yapmış?", // 44
    u"Profil Resmi", // 45
    u"Bu kişiyi sil", // 46
    u"Durum Değiştir", // 47
    u"Profil Resmim", // 48
    u"Teklif Alma Ayarı", // 49
    u"Ayarlar", // 50
    u"Bu kişiyi silmek istediğinize emin misiniz?", // 51
    u"Profil resmi yok", // 52
    u"Profil resmi onaydan geçememiş", // 53
    u"Profil resmi onay bekliyor", // 54
    u"Günlük profil resmi inceleme limitiniz dolmuş.Süper kullanıcılara sınırsızdır", // 55
    u"Kapat", // 56
    u"Bu kişiyi sil ve blokla", // 57
    u"Bu kişiyi silip bloklamak istediğinizden emin misiniz?", // 58
    u"Bu kişi sizi daha önce bloklamış", // 59
    u"Bu seçeneği süper kullanıcılar kullanabilir", // 60
    u"Gizlilik ayarını kullanıyor", // 61
    u"Liste", // 62
    u"Sistem", // 63
    u"Giriş tarihime, oyunlarda herhangi birisi, burada sadece arkadaşlarım bakabilir", // 64
    u"Giriş tarihime, sadece buradaki arkadaşlarım bakabilir", // 65
    u"Giriş tarihime, burada ve oyunlarda hiç kimse bakamaz", // 66
    u"Kaydet", // 67
    u"Online aramalarda görünme", // 68
    u"Hiç kimse teklif gönderemez", // 69
    u"Başlatma ayarı", // 70
    u"Odaya girince otomatik olarak çalış", // 71
    u"Ara", // 72
    u"Aramalarda görünmeyen", // 73
    u"Teklif kabul etmeyen", // 74
    u"Arama yapacağınız cinsiyeti seçiniz", // 75
    u"Uygun sonuç bulunamadı", // 76
    u"Daha önce teklif gönderdiğiniz kişiler", // 77
    u"Daha önce teklif gönderdikleriniz.Sonraki sayfaya geçiliyor", // 78
    u"Teklif Et", // 79
    u"Sonraki", // 80
    u"Bu kişi online değil. Süper kullanıcılar offline mesaj gönderebilir", // 81
    u"Bu kişiye, ancak size mesaj yazarsa yazabilirsiniz", // 82
    u"Mesajınız iletilmedi", // 83
    u"Mesaj yazıyor", // 84
    u"Online", // 85
    u"Dışarıda", // 86
    u"Meşgul", // 87
    u"Mesaj Alma", // 88
    u"Offline mesaj gönderiliyor", // 89
    u"Offline mesajınız kaydedilmedi!", // 90
    u"Kaydedilmedi! Bir kişiye gönderebileceğiniz okunmamış mesaj adet sınırı: 10", // 91
    u"Offline mesajınız sisteme kaydedildi", // 92
    u"Yardım", // 93
    u"Kamera Testi", // 94
    u"Kamera Test", // 95
    u"Kamera Teklifi Yolla", // 96
    u"İki tarafın da kamerası yok", // 97
    u"İki taraftan en az birisi süper üye olmadığından, belli süre kameralı iletişim kullanılabilir", // 98
    u"Mesaj alma durumunda olduğundan, size yazmadan kamera teklifi yollayamazsınız", // 99
    u"Kamera teklifi gönderildi.Cevap bekleniyor", // 100
    u"Kamera teklifi kabul olmadı", // 101
    u"Kameralı iletişim kuruldu", // 102
    u"Kamerasını Açtı", // 103
    u"Kamerasını Kapattı", // 104
    u"Kayıtlı giriş yapılıyor", // 105
    u"Kişi listesi alınıyor", // 106
    u"Nicki Kopyala", // 107
    u"Hat Kontrol", // 108
    u"Paketin sunucuya gidip gelme süresi", // 109
    u"milisaniye", // 110
    u"Bir sonraki aramada gösterilmeyecek", // 111
    u"Bağlantınız kopmuş", // 112
    u"Giriş yaptı", // 113
};

// The units that become "#", by their low 8 bits.
constexpr std::array<uint8_t, 27> kDiyezler = {0x80, 0x81, 0x82, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
                                               0x8B, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94,
                                               0x95, 0x96, 0x97, 0x98, 0x99, 0x9B, 0x9D, 0x9E, 0xAF};

} // namespace

QString CevapGelmediMetni()
{
    // This text lies outside the numbered table, so it has no number and GetMessengerText cannot
    // return it.
    return QStringLiteral("Sunucudan cevap gelmedi. İşleminiz tamamlanamadı, lütfen tekrar deneyiniz.");
}

QString GetMessengerText(int n)
{
    // The lookup below does not consult the language, so selecting another one has to stop the
    // build instead of silently showing Turkish.
    static_assert(kMessengerDili == 1, "only the Turkish row exists");
    // Text 1 sits at index 0 and text 113 at index 112; zero, negative and larger numbers must
    // leave here, before n - 1 becomes an unsigned index.
    if (n < 1 || n > kMessengerMetinSayisi)
        return {};
    // No length is passed, so the conversion reads up to the terminating zero that each literal
    // carries.
    return QString::fromUtf16(kMessengerMetinler[size_t(n - 1)]);
}

// Works in two passes whose order matters: the replacements bring in small letters such as "i" and
// "s", and these stay small only because the upper-casing has already run. For the same reason a
// second call can change the result again: a unit 0xEF becomes "i" in the first call and "I" in
// the next, so the function is to be applied once to a given nick.
QString SanitizeNick(const QString &text)
{
    // The copy shares its data with the caller's text until the first loop detaches it for
    // writing, so the argument keeps its value.
    QString sonuc = text;
    for (QChar &c : sonuc) {
        const char16_t u = c.unicode();
        // Only the 26 ASCII letters are 32 apart from their capitals: "a" is 97 and "A" is 65.
        // Other letters pass this step unchanged.
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
    }
    for (QChar &c : sonuc) {
        // The high byte is dropped for the comparison, so characters far outside Latin-1 are
        // caught too: U+0192 has the low byte 0x92 and becomes "#". A unit that matches nothing is
        // kept whole, with its high byte.
        const uint8_t b = uint8_t(c.unicode() & 0xFF);
        bool diyez = false;
        for (uint8_t d : kDiyezler)
            if (d == b) {
                diyez = true;
                break;
            }
        // This test comes before the switch and skips it, so a value present in both would become
        // "#". At present the seven values of the switch are absent from kDiyezler.
        if (diyez) {
            c = QLatin1Char('#');
            continue;
        }
        // Chosen by the old low byte held in b, not by the character now in c, so no replacement
        // feeds into another one.
        switch (b) {
        case 0xEF: c = QLatin1Char('i'); break;
        case 0x83: c = QLatin1Char('f'); break;
        case 0x8A: c = QLatin1Char('S'); break;
        case 0x8C: c = QLatin1Char('O'); break;
        case 0x9A: c = QLatin1Char('s'); break;
        case 0x9C: c = QLatin1Char('o'); break;
        case 0x9F: c = QLatin1Char('Y'); break;
        default: break;
        }
    }
    return sonuc;
}

QString CapitalizeFirstLetter(const QString &text)
{
    // A to Z lowered as every list lowers nicks; the first character raised only when it is a to z.
    QString sonuc = AsciiLowerCase(text);
    // An empty nick has no first unit to read and is returned empty.
    if (!sonuc.isEmpty()) {
        const char16_t u = sonuc[0].unicode();
        // "dEDE" arrives here as "dede" and leaves as "Dede"; "7ALI" arrives as "7ali" and stays
        // so, because a digit is no letter to raise.
        if (u >= u'a' && u <= u'z')
            sonuc[0] = QChar(char16_t(u - 32));
    }
    return sonuc;
}
