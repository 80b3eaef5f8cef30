/*
 * Turns a message number into Turkish text by direct indexing into a constant table, so a text's
 * position is its number and inserting or removing an entry in the middle renumbers all that
 * follow. Some entries are only pieces of a sentence, such as 25 and 26, which enclose a value;
 * they carry no spaces at their ends, so whoever joins them has to add these. The table is never
 * written after its constant initialisation, and the lookup keeps no state between calls.
 */
#include "okey_core/OkeyTexts.h"

namespace {

// The Turkish row, numbers 1 to 54.
const char16_t *const kTurkishRow[55] = {
    nullptr, // numbers start at 1
    /* 1 */ u"Göstergeden 1 Puan Kazandı",
    /* 2 */ u"Yeni Elin Otomatik Dağıtılması Bekleniyor...(10 sn.)",
    /* 3 */ u"Göstergeden 1 Puan Kazandınız",
    /* 4 */ u"Tebrikler!",
    /* 5 */ u"puan kazandınız..",
    /* 6 */ u"Oyunu rakibiniz kazandı!",
    /* 7 */ u"puan kaybettiniz..",
    /* 8 */ u"Taş çekmemişsiniz!",
    /* 9 */ u"Göstergeden",
    /* 10 */ u"Puan Kazandı",
    /* 11 */ u"Puan Kazandınız",
    /* 12 */ u"El",
    /* 13 */ u"puan ceza yedi!",
    /* 14 */ u"Yeni el dağıtılıyor",
    /* 15 */ u"Yere Açtığınız Taşlar Uygun veya yeterli değil!",
    /* 16 */ u"Yandan Taş Çektiğiniz Zaman yere taş açmanız gerekiyor!",
    /* 17 */ u"Yandan yeni çektiğiniz taşı yere atamazsınız!",
    /* 18 */ u"Yandan yeni çektiğiniz taşı yere açmamışsınız!",
    /* 19 */ u"puan ceza yediniz!",
    /* 20 */ u"Masadan otomatik atıldınız",
    /* 21 */ u"Boş satıra yanlışlıkla koyulan 1 taşı almak için kullanılır!",
    /* 22 */ u"Daha önce çift açmışsınız",
    /* 23 */ u"Son taşı açma alanına açamazsınız!",
    /* 24 */ u"Açılan toplam:",
    /* 25 */ u"Eli bitiremiyorsanız en az",
    /* 26 */ u"olmalı!",
    /* 27 */ u"Daha önce seri açmışsınız ve çift alanına açan hiç bir oyuncu yok!",
    /* 28 */ u"Yerdeki okeyi almak için de işle butonu kullanılır",
    /* 29 */ u"Önceden seri-çift açmamışsanız soldan yeni çektiğiniz taşı yerdeki okey ile değiştiremezsiniz",
    /* 30 */ u"Seri veya çift alanına daha önce açmamışsınız",
    /* 31 */ u"Alınmak istenen okeyin yerine birden fazla taş gelebildiği için alınamaz",
    /* 32 */ u"Yerden okeyi alabilecek uygun taş yok",
    /* 33 */ u"Sıra sizdeyken yere açtığınız taşları ıstakanıza geri toplamayı sağlar. 2 taştan fazla ise cezaya sebep olur",
    /* 34 */ u"Yanlışlıkla yere açtığınız 1 taşı ıstakaya geri almanızı sağlar",
    /* 35 */ u"Yandan çektiğiniz taşı geri bırakmanızı sağlar",
    /* 36 */ u"Bu satır dolu",
    /* 37 */ u"Yere seri açarken toplam uygun değilse veya çift açan birisi yoksa çift ile devam edemezsiniz",
    /* 38 */ u"Yere çift açarken seri açma ile devam edemezsiniz",
    /* 39 */ u"Rakam renk değeri aynı değil",
    /* 40 */ u"Bu satırın işlerliği bitmiş",
    /* 41 */ u"Bu satıra bırakabilmek için uygun sütun bulunamadı",
    /* 42 */ u"Bırakılmak istenen satır sütun dolu",
    /* 43 */ u"Taş, satırdaki per grubuna uymuyor",
    /* 44 */ u"Taş, satırdaki per grubunun devamı değil",
    /* 45 */ u"Seri açmışsınız, çift alanına da açabilmeniz için daha önce birisi çift açmış olmalı",
    /* 46 */ u"Daha önce çift açmışsınız.Seri alanına açamazsınız. Sadece işleme yapabilirsiniz",
    /* 47 */ u"ile seri açtı",
    /* 48 */ u"Uygun olarak seri ya da çift açmadan işleme yapamazsınız",
    /* 49 */ u"Açma alanında işlemeye uygun satır yok",
    /* 50 */ u"İşlenecek uygun taş bulunamadı",
    /* 51 */ u"Istakanızdaki okeyi yere işlemek istiyor musunuz?(Rastgele bir satıra işler)",
    /* 52 */ u"Seri açmak için uygun per bulunamadı",
    /* 53 */ u"Çift açmak için uygun per bulunamadı",
    /* 54 */ u"İkinci oldunuz ve",
};

} // namespace

QString OkeyMessageText(int32_t number, uint8_t row)
{
    // The range test must come before the indexing: number is signed, so zero and negative values
    // are turned away here too. The upper bound relies on the table having kOkeyMessageCount + 1
    // slots (54 + 1 = 55), so the two have to grow together.
    if (row != 1 || number < 1 || number > kOkeyMessageCount)
        return QString();
    // No offset is needed because slot 0 is a placeholder: number 54 reads slot 54, the last one.
    const char16_t *text = kTurkishRow[number];
    // A slot left without an initialiser would be null and gives an empty string here. Otherwise
    // fromUtf16 reads up to the terminating zero and copies the characters, so the result doesn't
    // point into the table.
    return text ? QString::fromUtf16(text) : QString();
}
