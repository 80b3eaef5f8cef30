/*
 * Sits between a table game, the shell and the surface on screen, and passes calls both ways. The
 * shell's events go to the plugged-in table parts or to the game side, and incoming game packets
 * go through a task queue that is made together with the online frame. Calls from the game ask the
 * shell for the current surface each time; where none fits, a setter does nothing and a getter
 * answers a fixed value. The shell pointer is set once in the constructor and used without a check
 * afterwards. To close a table, WaitForPacketThread ends the queue and DisposePacketThread then
 * frees it.
 */
#include "tables/OyunAltYapi.h"
#include "tables/TablesLog.h"

#include "okey/OkeyResources.h"
#include "common/Rounding.h"
#include "tables/IMasaParcalari.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/OyunPaketThread.h"
#include "tables/TablesLog.h"
#include "ui/base/ImageSource.h"
#include "ui/base/LabelWidget.h"

#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int32_t kSkorYok = -10000; // the score of a seat without a badge
constexpr uint8_t kSiraYok = 7;      // no turn: no online surface
// Kept apart from the surface's own "offlineOyun" record, so a key chosen by a game cannot
// overwrite the user's points and counts. Values stored earlier are found under this name only, so
// changing it would lose them.
constexpr const char *kOfflineDegerBolumu = "offlineDeger";
} // namespace

// ---------------------------------------------------------------- construction

TOyunAltYapi::TOyunAltYapi(TOyunCallbacks callbacks, const TKabukFabrikasi &kabukOlustur)
{
    TutOnFrameCreateProc = std::move(callbacks.OnFrameCreate);
    m_oyun = callbacks.oyun;
    TutOnOfflineFrameCreateProc = std::move(callbacks.OnOfflineFrameCreate);
    if (!m_oyun)
        qCInfo(lcTables) << "game facade made without a game side: game events and table tasks are dropped";
    // The factory receives this object while its constructor is still running and m_kabuk is not
    // assigned yet. It may keep the reference, but it must not call a method that needs the shell.
    m_kabuk = kabukOlustur ? kabukOlustur(*this) : nullptr;
    // A null shell ends construction here, so the other methods can use m_kabuk without a check.
    // As the constructor throws, the destructor does not run and cannot touch the missing shell.
    if (!m_kabuk)
        throw std::invalid_argument("TOyunAltYapi: no shell");
    m_kabuk->OyunIsleriniBagla(this);
    MyDialog = m_kabuk->MyDialog();
}

TOyunAltYapi::~TOyunAltYapi()
{
    // The shell outlives the facade: unbind from it so it never calls into a freed facade, then
    // stop the task queue (it never waits on the main thread).
    m_kabuk->OyunIsleriniBagla(nullptr);
    m_thread.reset();
    // The queue's handler holds its own copy of this pointer, so clearing the member would not
    // keep a task from reaching the game. That is why the queue is freed first.
    m_oyun = nullptr;
    TutOnFrameCreateProc = nullptr;
}

// ---------------------------------------------------------------- shell handlers

QWidget *TOyunAltYapi::CreateOnlineGameFrame(QObject *AOwner)
{
    // Without a callback there is no online frame; the answer is null and the queue is left as it
    // was.
    if (!TutOnFrameCreateProc)
        return nullptr;
    QWidget *frame = TutOnFrameCreateProc(AOwner);
    if (frame) {
        // Without a game side the queue takes the table's own steps and plays none of them.
        TOyunPaketThread::TIsleProc isle;
        // The pointer is captured by value and the facade is not captured at all, so the handler
        // does not depend on this object. The game side itself must outlive the queue.
        if (m_oyun)
            isle = [oyun = m_oyun](bool oyunpaketi, uint8_t baslik, TStreamPtr stream) {
                oyun->PaketIsleProc(oyunpaketi, baslik, std::move(stream));
            };
        // A new frame gets a new queue, so tasks of an earlier table do not reach the new one
        // through it. The assignment builds the new queue before the old one is destroyed, so both
        // exist for a moment.
        m_thread = std::make_unique<TOyunPaketThread>(m_kabuk, std::move(isle));
        // The overflow mark belongs to one queue. Left set from an earlier table, it would keep an
        // overflow of the new queue from dropping the connection.
        m_kuyrukTasti = false;
    } else {
        // No frame means no table to play packets on. With the queue gone, QueueIncomingGamePacket
        // and GorevEkle drop what they are given.
        m_thread.reset();
    }
    return frame;
}

// The table parts are optional: until they are plugged in, this and the other handlers that
// forward to m_parcalar drop the call, and those that return a widget answer null.
void TOyunAltYapi::HandleTableOpened(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri,
                                     uint8_t ikonNo, const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris)
{
    if (m_parcalar)
        m_parcalar->MasaOlustur(Masano, Nick, puan, MasadakiYeri, ikonNo, MasaOzellik, tekrarsirala, odayaGiris);
}

QWidget *TOyunAltYapi::CreateTableList(QObject *AOwner, QWidget *Pparent)
{
    return m_parcalar ? m_parcalar->CreateTableList(AOwner, Pparent) : nullptr;
}

void TOyunAltYapi::HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                                   const QString &kelime)
{
    if (m_parcalar)
        m_parcalar->HandleNewScores(masano, YP, KD, puan, kelime);
}

void TOyunAltYapi::QueueIncomingGamePacket(bool oyunpaketi, uint8_t baslik, TStreamPtr stream)
{
    if (!m_oyun) {
        qCDebug(lcTables) << "game packet" << int(baslik) << "dropped: the facade has no game side";
        return;
    }
    // Held until the method returns, so the check of m_thread, the adding and also the dropping of
    // the connection below happen under it. Code reached from BaglantiyiUcur on this thread must
    // not wait for the same lock unless it is recursive.
    std::lock_guard kilit(m_kabuk->OyunAlaniKapatmaKritik());
    // The task takes its own copy; the caller keeps its stream. Without a queue: dropped.
    if (!m_thread)
        return;
    // A false answer from the queue does not by itself mean an overflow, so the count of refused
    // packets is taken before and compared after. With 2 before and 2 after, the packet is just
    // dropped; with 2 before and 3 after, the bounds were passed and the connection goes. The
    // order of the conditions matters: the second reading must follow the attempt to add.
    const uint64_t reddedilen = m_thread->reddedilenPaket();
    if (m_thread->KuyrugaGorevEkle(oyunpaketi, std::move(stream), baslik, TOyunPaketThread::kKopyaAl, false)
        || m_thread->reddedilenPaket() == reddedilen || m_kuyrukTasti)
        return;
    // Past the queue's bounds: a dropped move would leave the game out of step with the server
    // without a word, so the connection ends with the usual lost-connection event.
    m_kuyrukTasti = true;
    qCWarning(lcTables) << "the table's queue passed its bounds; the connection is dropped";
    if (IOyunOturumu *o = m_kabuk->DMBaglantiIsleri())
        o->BaglantiyiUcur();
    else
        qCWarning(lcTables) << "no session to drop the connection of";
}

void TOyunAltYapi::HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                    const QString &str4, const QString &str5)
{
    if (m_parcalar)
        m_parcalar->HandleTableEvent(islemNo, str1, str2, str3, str4, str5);
    else
        qCDebug(lcTables) << "table event" << islemNo << "arrived before the table side exists";
}

void TOyunAltYapi::HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj,
                                       const QString &safmesaj, TAlphaColor renk, uint8_t koyu, uint8_t yatik)
{
    if (m_parcalar)
        m_parcalar->HandleTableChatLine(Nick, durum, mesaj, safmesaj, renk, koyu, yatik);
}

void TOyunAltYapi::HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                    uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                                    int32_t puanartis)
{
    if (m_parcalar)
        m_parcalar->HandleSatAtTable(disaridanmi, masano, yerno, oyunbasladi, sirakimde, katsayi, kameraizinleri,
                                     puanartis);
}

void TOyunAltYapi::ShowOpenTableForm()
{
    if (m_parcalar)
        m_parcalar->ShowOpenTableForm();
}

void TOyunAltYapi::RaiseGameEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2)
{
    if (m_oyun)
        m_oyun->AltYapiEvent(eventTur, str1, str2);
    else
        qCDebug(lcTables) << "game event" << int(eventTur) << "dropped: the facade has no game side";
}

// Makes no task queue, unlike the online frame: the queue is there for online packets and tasks.
// Null when no offline callback was given.
QWidget *TOyunAltYapi::CreateOfflineGameFrame(QObject *AOwner)
{
    return TutOnOfflineFrameCreateProc ? TutOnOfflineFrameCreateProc(AOwner) : nullptr;
}

// Answers whether the caller may take the table down now. True: there is no queue, or its worker
// has been waited for. False: the call came from inside a running task, and the closing follows
// later from the queue. The queue object itself is not freed here in either case;
// DisposePacketThread does that.
bool TOyunAltYapi::WaitForPacketThread(bool disconnectOldu)
{
    if (!m_thread)
        return true;
    m_thread->Sonlandir();
    if (m_thread->setAnaThreaddeyim(true, true, disconnectOldu)) {
        // No task is running on the main thread and none can start: the worker only waits for
        // its condition, so waiting for it here is bounded.
        m_thread->Terminate();
        try {
            m_thread->WaitFor();
        } catch (const std::exception &e) {
            // A failed wait is only logged and the answer stays true, so an error of the worker
            // does not keep the table from closing.
            qCWarning(lcTables) << "Waiting for the table's packet thread failed:" << e.what();
        }
        return true;
    }
    // Asked from inside a running task: the queue closes the table once the task returns.
    return false;
}

// From here on tasks, delays and incoming packets find no queue and are dropped. A second call is
// harmless, because resetting an empty pointer does nothing.
void TOyunAltYapi::DisposePacketThread(bool Thden)
{
    // With Thden the queue's worker has left its loop and only its last call to the main
    // thread (the one running now) remained: freeing it here joins an ended thread.
    m_thread.reset();
}

QWidget *TOyunAltYapi::CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                           uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde)
{
    // The table's options as its events gave them, written once into the table state the
    // surface and the game read.
    m_masaDurumu->MasaAcildi(getOyunNo(), Masano, MasaOzellik, Oyunbasladi, SiraKimde);
    // Unlike the offline table there is no built-in online surface to fall back on, so the answer
    // is null. The table state above has been written by then in any case.
    if (!m_parcalar)
        return nullptr;
    return m_parcalar->CreateOnlineSurface(AOwner, zemin, MasaOzellik, Masano, Oyunbasladi, SiraKimde,
                                           m_skorNickBoyutCarpan);
}

QWidget *TOyunAltYapi::CreateOfflineSurface(QObject *AOwner, QWidget *zemin)
{
    if (m_parcalar)
        return m_parcalar->CreateOfflineSurface(AOwner, zemin, m_skorNickBoyutCarpan);
    // No table parts plugged in: the surface of this library, on the shell's settings and
    // pictures. It lies on zemin and goes with it.
    return new TOfflineOyunMasasiYuzey(AOwner, zemin, m_kabuk, m_skorNickBoyutCarpan);
}

// Reads the options of the online surface, where only the value 1 counts as started. A running
// offline game answers false here; GetOyunBasladi covers both kinds of table.
bool TOyunAltYapi::IsOnlineGameStarted() const
{
    auto *on = On();
    return on && on->MasaOzellik().oyunbasladi == 1;
}

void TOyunAltYapi::HandleTableCameraFrame(const QString &Nick, TStreamPtr stream)
{
    if (auto *on = On())
        on->OyunKameraIzlemeProc(Nick, std::move(stream));
    // Without an online surface the frame is let go.
}

// ---------------------------------------------------------------- surfaces

IOyunMasasiYuzey *TOyunAltYapi::On() const
{
    // The surface is looked up on each call and not kept, so one that was opened or closed in
    // between is noticed. For the same reason a caller should not hold the pointer across anything
    // that can close the table.
    return m_kabuk->OyunMasasiYuzey();
}

IOfflineOyunMasasiYuzey *TOyunAltYapi::Off() const
{
    return m_kabuk->OfflineOyunMasasiYuzey();
}

// The online surface wins if both are there. Methods that serve both kinds of table go through
// here; those that only make sense online ask On() alone and do nothing offline.
ITableSurfaceOrtak *TOyunAltYapi::Yuzey() const
{
    if (auto *on = On())
        return on;
    return Off();
}

// ---------------------------------------------------------------- screen scale and resources

void TOyunAltYapi::ChazaGoreWHSetEt(float mdpiw, float mdpih, float &w, float &h, bool enBoyOraniKoru,
                                    bool genisligeGore) const
{
    const double xc = XCarpanVer();
    const double yc = YCarpanVer();
    // The leading side is scaled by its own factor and, with the ratio kept, the other side
    // follows from it. For 100 x 50 with factors 2 and 3, leading by width gives 200 x 100 and
    // leading by height gives 300 x 150; without the ratio both give 200 x 150.
    if (genisligeGore) {
        w = float(mdpiw * xc);
        // A zero width has no ratio to keep and would be a division by zero, so the height then
        // takes its own factor. The branch led by height guards a zero height in the same way.
        if (enBoyOraniKoru && mdpiw != 0)
            h = w * mdpih / mdpiw;
        else
            h = float(mdpih * yc);
    } else {
        h = float(mdpih * yc);
        if (enBoyOraniKoru && mdpih != 0)
            w = h * mdpiw / mdpih;
        else
            w = float(mdpiw * xc);
    }
}

void TOyunAltYapi::CihazaGoreWHAyarla(QWidget *GorselNesne, float mdpiW, float mdpiH, bool enBoyOraniKoru,
                                      bool genisligeGore)
{
    if (!GorselNesne)
        return;
    float w = 0, h = 0;
    ChazaGoreWHSetEt(mdpiW, mdpiH, w, h, enBoyOraniKoru, genisligeGore);
    // Rounded only at the end: the ratio is worked out on the exact values, and whole pixels are
    // needed just for the widget.
    GorselNesne->resize(RoundToInt(w), RoundToInt(h));
}

void TOyunAltYapi::CihazaGoreWAyarla(QWidget *GorselNesne, float mdpiW)
{
    if (GorselNesne)
        GorselNesne->resize(RoundToInt(mdpiW * XCarpanVer()), GorselNesne->height());
}

// The position is scaled and then applied with QWidget::move, so for a child widget it counts from
// the top left corner of its parent. The X and Y variants below change one coordinate and keep the
// other as it is.
void TOyunAltYapi::CihazaGoreXYAyarla(QWidget *GorselNesne, float mdpiX, float mdpiY)
{
    if (GorselNesne)
        GorselNesne->move(RoundToInt(mdpiX * XCarpanVer()), RoundToInt(mdpiY * YCarpanVer()));
}

void TOyunAltYapi::CihazaGoreXAyarla(QWidget *GorselNesne, float mdpiX)
{
    if (GorselNesne)
        GorselNesne->move(RoundToInt(mdpiX * XCarpanVer()), GorselNesne->y());
}

void TOyunAltYapi::CihazaGoreYAyarla(QWidget *GorselNesne, float mdpiY)
{
    if (GorselNesne)
        GorselNesne->move(GorselNesne->x(), RoundToInt(mdpiY * YCarpanVer()));
}

float TOyunAltYapi::CihazaGoreYatayDegerVer(float v) const
{
    return float(v * XCarpanVer());
}

float TOyunAltYapi::CihazaGoreDikeyDegerVer(float v) const
{
    return float(v * YCarpanVer());
}

float TOyunAltYapi::CihazaGoreFontVer(int mdpiFontSize) const
{
    return float(m_kabuk->CihazaGoreFontVer(mdpiFontSize));
}

float TOyunAltYapi::CihazaGoreFontVer2(int mdpiFontSize) const
{
    return CihazaGoreFontVer(mdpiFontSize);
}

int TOyunAltYapi::DikeyEkranWVer(bool cozunurluk) const
{
    return m_kabuk->DikeyEkranWVer(cozunurluk);
}

int TOyunAltYapi::DikeyEkranHVer(bool cozunurluk) const
{
    return m_kabuk->DikeyEkranHVer(cozunurluk);
}

int TOyunAltYapi::YatayEkranWVer(bool cozunurluk) const
{
    return m_kabuk->DikeyEkranHVer(cozunurluk); // landscape width = portrait height
}

// With cozunurluk false, a frame of height 680 in a 720 screen answers 680, and one of 760 is
// capped at 720. The shell's value is used when cozunurluk is true, when no online surface is up,
// when the surface is not a widget or has no parent, and while the frame still has height 0.
int TOyunAltYapi::YatayEkranHVer(bool cozunurluk) const
{
    // The online table is laid out in the height its frame has (less than the window's while
    // the room's tab strip shows above it).
    if (!cozunurluk)
        if (auto *y = dynamic_cast<QWidget *>(m_kabuk->OyunMasasiYuzey()))
            if (QWidget *cerceve = y->parentWidget(); cerceve && cerceve->height() > 0)
                return std::min(cerceve->height(), m_kabuk->DikeyEkranWVer(cozunurluk));
    return m_kabuk->DikeyEkranWVer(cozunurluk);
}

float TOyunAltYapi::ScaleVer() const
{
    return m_kabuk->ScaleVer();
}

double TOyunAltYapi::XCarpanVer() const
{
    return m_kabuk->XCarpanVer();
}

double TOyunAltYapi::YCarpanVer() const
{
    return m_kabuk->YCarpanVer();
}

QString TOyunAltYapi::ekKaynakStrVer() const
{
    return m_kabuk->KaynakStrVer();
}

QString TOyunAltYapi::ekKaynakStrVer2() const
{
    return m_kabuk->KaynakStrVer2();
}

uint8_t TOyunAltYapi::DilIndisVer() const
{
    return 1; // the program-wide UI language row: Turkish for the whole run
}

QImage TOyunAltYapi::KaynaktanBitmapeYukle(const QString &kaynakAdi, const QSize &boyut) const
{
    // The shell's pictures come first, so a shell picture hides an Okey one of the same name. The
    // result is null only when neither source has the name, so callers should test it.
    QImage resim = m_kabuk->KaynakResmiVer(kaynakAdi, boyut);
    if (resim.isNull())
        resim = okeyKaynakResmi(kaynakAdi, boyut); // the Okey table's own pictures
    return resim;
}

bool TOyunAltYapi::TasimaDisaridaIseIceriAl(QWidget *Tasinan, bool konumaElleme, bool sag, bool sol, bool yukari,
                                            bool asagi)
{
    return m_kabuk->TasimaDisaridaIseIceriAl(Tasinan, konumaElleme, sag, sol, yukari, asagi);
}

// Changes both arguments in place with one common ratio. A full 1280 x 720 becomes 480 x 270 when
// led by the width (0.375) and about 569 x 320 when led by the height (0.444), so the second can
// be wider than the old design space.
void TOyunAltYapi::MdpiWHYenidenEskiye(float &yeniMdpiW, float &yeniMdpiH, bool yatayaGoreOranKoru)
{
    // From the 1280 x 720 design space to the 480 x 320 one, keeping the aspect ratio.
    if (yatayaGoreOranKoru) {
        const float oran = 480.0f / 1280.0f;
        yeniMdpiW *= oran;
        yeniMdpiH *= oran;
    } else {
        const float oran = 320.0f / 720.0f;
        yeniMdpiH *= oran;
        yeniMdpiW *= oran;
    }
}

TYeniWH TOyunAltYapi::getMdpiWHYenidenEskiye(float yeniMdpiW, float yeniMdpiH, bool yatayaGoreOranKoru)
{
    // The arguments are this method's own copies, so the caller's values stay as they were and the
    // result comes back in the struct.
    MdpiWHYenidenEskiye(yeniMdpiW, yeniMdpiH, yatayaGoreOranKoru);
    return {yeniMdpiW, yeniMdpiH};
}

bool TOyunAltYapi::AndroidArkaPlandaMiCalisiyorum() const
{
    auto *o = m_kabuk->DMBaglantiIsleri();
    return o && o->GetArkaPlandaMiKritiksiz();
}

void TOyunAltYapi::AnimasyonlarMaxWHVer(float &W, float &H) const
{
    // Both factors are capped at 1.8 so the animations stop growing on large screens: factor 1
    // gives 64 x 44, and 1.8 or more gives 115.2 x 79.2.
    W = float(std::min(XCarpanVer(), 1.8) * 64.0);
    H = float(std::min(YCarpanVer(), 1.8) * 44.0);
}

TPlatForm TOyunAltYapi::getPlatForm() const
{
    return m_kabuk->MyPlatForm();
}

TOyunNo TOyunAltYapi::getOyunNo() const
{
    return m_kabuk->oyunNo();
}

void TOyunAltYapi::GolgeYap(QWidget *eklenecekNesne, float Direction, float Distance, float Opacity, float Softness)
{
    m_kabuk->GolgeYap(eklenecekNesne, Direction, Distance, Opacity, Softness);
}

void TOyunAltYapi::OyunAlaniZeminParametreleriniDegistir(const QString &eksizBackPatternKaynakIsmi,
                                                         bool renkGecisEfektiVar, TAlphaColor zeminRenk,
                                                         float oyunZeminOpacity)
{
    TMasaGorunumu &g = m_kabuk->MasaGorunumu();
    // An empty name keeps the pattern set before, while the other three values are overwritten on
    // each call. The values are only stored in the shell's table appearance; nothing is redrawn
    // from here.
    if (!eksizBackPatternKaynakIsmi.isEmpty())
        g.backPatternKaynakStr = eksizBackPatternKaynakIsmi;
    g.oyunZeminGradientVar = renkGecisEfektiVar;
    g.oyunZeminRenk = zeminRenk;
    g.oyunZeminOpacity = oyunZeminOpacity;
}

void TOyunAltYapi::setEksizSkorKaynakIsmi(const QString &s)
{
    // Unlike the background pattern, an empty name is stored too and so replaces an earlier one.
    m_kabuk->MasaGorunumu().skorNickFarkliKaynakIsmi = s;
}

void TOyunAltYapi::setEksizSolUstImageKaynakIsmi(const QString &DuzKaynakIsmi, const QString &MesajGeldiKaynakIsmi)
{
    TMasaGorunumu &g = m_kabuk->MasaGorunumu();
    g.solUstIkonDuzFarkliKaynakIsmi = DuzKaynakIsmi;
    g.solUstIkonMesajGeldiFarkliKaynakIsmi = MesajGeldiKaynakIsmi;
}

void TOyunAltYapi::SetKarsiSkorNickRotateEtme()
{
    m_kabuk->MasaGorunumu().KarsiskorNickRotateEtme = true;
}

// ---------------------------------------------------------------- game state, scores, balloon

void TOyunAltYapi::SetOyunBitti()
{
    if (auto *y = Yuzey())
        y->SetOyunBitti();
}

bool TOyunAltYapi::GetOyunBasladi() const
{
    auto *y = Yuzey();
    return y && y->GetOyunBasladi();
}

// Only the online surface is told. A start of an offline game does not pass through here, although
// GetOyunBasladi and SetOyunBitti do ask the offline surface.
void TOyunAltYapi::SetOyunBasladi()
{
    if (auto *on = On())
        on->SetOyunBasladi();
}

void TOyunAltYapi::SkoruYenile(uint8_t gercekYerNo, const QString &skor)
{
    if (auto *y = Yuzey())
        y->SkoruYenile(gercekYerNo, skor);
}

// Without a surface the answer is -10000, the same value as TOfflineOyunMasasiYuzey::kSkorYok.
// Test for it before calculating with the result.
int32_t TOyunAltYapi::SkoruVer(uint8_t gercekYerNo) const
{
    auto *y = Yuzey();
    return y ? y->SkoruVer(gercekYerNo) : kSkorYok;
}

void TOyunAltYapi::SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    if (auto *y = Yuzey())
        y->SkoraEkle(gercekYerNo, eklenecek, sifirdanKucukOlmasin);
}

void TOyunAltYapi::RozetlereYaz(const QString &yazi)
{
    auto *y = Yuzey();
    if (!y)
        return;
    // Clamped to the four seats a surface has, whatever the count for the game is. A count of 2
    // writes seats 0 and 1 and leaves the others alone.
    const int koltuk = std::clamp(SeatCount(getOyunNo()), 0, 4);
    for (int i = 0; i < koltuk; ++i)
        y->SkoruYenile(uint8_t(i), yazi);
}

void TOyunAltYapi::SkorlariSifirla()
{
    RozetlereYaz(QStringLiteral("0"));
}

// Writes the table's bitisleIlgili option as the score of each seat in play, so an option of 20
// puts "20" on their badges. Without a table on screen there are no options and nothing is
// written.
void TOyunAltYapi::SkorlariBitisDegeriYap()
{
    if (const auto o = EkrandakiMasaSecenekleri())
        RozetlereYaz(QString::number(o->bitisleIlgili));
}

void TOyunAltYapi::BalonUyariGoster(const QString &mesaj, int sure)
{
    if (auto *y = Yuzey())
        y->BalonUyariGoster(mesaj, sure);
}

void TOyunAltYapi::BalonUyariGizle()
{
    if (auto *y = Yuzey())
        y->BalonUyariGizle();
}

void TOyunAltYapi::BalonUyariBeklet(bool beklet)
{
    // The call exists on the concrete class and not on the interface, hence the cast. With no
    // online surface, or one of another class, the cast gives null and nothing happens.
    if (auto *y = dynamic_cast<TOyunMasasiYuzey *>(On()))
        y->BalonUyariBeklet(beklet);
}

// ---------------------------------------------------------------- table options

std::optional<TMasaRec> TOyunAltYapi::EkrandakiMasaSecenekleri() const
{
    // Online the options come from the table state that CreateOnlineSurface filled, not from the
    // surface. Offline they are those of the running game, not the edited ones meant for the next.
    // The caller gets a copy, so changing it does not change the table.
    if (On())
        return m_masaDurumu->Secenekler();
    if (auto *off = Off())
        return off->MasaOzellik();
    return std::nullopt;
}

bool TOyunAltYapi::getEsli() const
{
    const auto o = EkrandakiMasaSecenekleri();
    // The yes/no options count as set only at the value 1, and without a table they are false.
    return o && o->esli == 1;
}

bool TOyunAltYapi::getCezali() const
{
    const auto o = EkrandakiMasaSecenekleri();
    return o && o->cezali == 1;
}

bool TOyunAltYapi::getGostergeli() const
{
    const auto o = EkrandakiMasaSecenekleri();
    return o && o->gostergeli == 1;
}

bool TOyunAltYapi::getIhaleli() const
{
    const auto o = EkrandakiMasaSecenekleri();
    return o && o->ihaleli == 1;
}

bool TOyunAltYapi::getBloflu() const
{
    const auto o = EkrandakiMasaSecenekleri();
    return o && o->bloflu == 1;
}

// Without a table this and getBitisleIlgili answer 1, which cannot be told from a stored 1. Use
// EkrandakiMasaSecenekleri where the difference matters.
uint8_t TOyunAltYapi::getYanbatar() const
{
    const auto o = EkrandakiMasaSecenekleri();
    return o ? o->yanbatar : 1;
}

uint8_t TOyunAltYapi::getBitisleIlgili() const
{
    const auto o = EkrandakiMasaSecenekleri();
    return o ? o->bitisleIlgili : 1;
}

// ---------------------------------------------------------------- seats and turn

bool TOyunAltYapi::OyuncuMuyum() const
{
    if (auto *on = On())
        return on->OyuncuMuyum();
    return Off() != nullptr; // offline the user always plays
}

// Offline the 0 is the user's real seat, but 0 also comes back when no table is open, so the
// number alone does not prove that the user sits anywhere.
uint8_t TOyunAltYapi::BenimYerNoyuVer() const
{
    auto *on = On();
    return on ? on->BenimYerNoyuVer() : 0;
}

uint8_t TOyunAltYapi::EsiminGercekYerNosunuVer() const
{
    if (Off())
        return 1; // offline the partner of seat 0; asked before the online surface
    return m_kabuk->EsiminGercekYerNosunuVer();
}

uint8_t TOyunAltYapi::EsininGercekYerNosunuVer(uint8_t gercekYerno) const
{
    return m_kabuk->EsininGercekYerNosunuVer(gercekYerno);
}

// Online the surface maps the seats. Offline real and screen seats are the same, so 2 stays 2; a
// number above 3 becomes 0, which is the user's own seat and not an error mark.
// EkraniGercekYereCevir treats its argument the same way.
uint8_t TOyunAltYapi::GercekYeriEkranaCevir(uint8_t gercekYer) const
{
    if (auto *on = On())
        return on->GercekYeriEkranaCevir(gercekYer);
    if (Off())
        return gercekYer <= 3 ? gercekYer : 0;
    return 0;
}

uint8_t TOyunAltYapi::EkraniGercekYereCevir(uint8_t EkranYerNo) const
{
    if (auto *on = On())
        return on->EkraniGercekYereCevir(EkranYerNo);
    if (Off())
        return EkranYerNo <= 3 ? EkranYerNo : 0;
    return 0;
}

// Works online only. Offline, or without a table, hata stays true and SiraKimde stays 0, which
// looks like a valid seat, so callers must check hata before they read the rest.
TSirayiGecirTip TOyunAltYapi::SirayiGecir(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    TSirayiGecirTip r; // {hata true, SiraBendeMi false, SiraKimde 0}
    if (auto *on = On()) {
        const TSiraGecisi g = on->SirayiGecir(sureTur, geriSayLabel);
        r.hata = false;
        r.SiraBendeMi = g.SiraBendeMi;
        r.SiraKimde = g.SiraKimde;
    }
    return r;
}

bool TOyunAltYapi::SetSiraKimde(uint8_t gercekYerNo, TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel)
{
    auto *on = On();
    return on && on->SetSiraKimde(gercekYerNo, sureTur, geriSayLabel);
}

// The short forms use osHamle and no countdown label, and they let the result go. A caller that
// must know whether the turn really passed needs the long form.
void TOyunAltYapi::SirayiGecir() { SirayiGecir(osHamle, nullptr); }

void TOyunAltYapi::SetSiraKimde(uint8_t gercekYerNo) { SetSiraKimde(gercekYerNo, osHamle, nullptr); }

// The 7 without an online surface lies outside the seats 0 to 3, so comparing it with a seat
// number does not match by accident.
uint8_t TOyunAltYapi::GetSiraKimde() const
{
    auto *on = On();
    return on ? on->SiraKimde() : kSiraYok;
}

bool TOyunAltYapi::HamleYapabilirmiyim() const
{
    auto *on = On();
    return on && on->HamleYapabilirmiyim();
}

bool TOyunAltYapi::SiraEsimdeMi() const
{
    auto *on = On();
    return on && on->SiraEsimdeMi();
}

bool TOyunAltYapi::MasaSahibiMiyim() const
{
    auto *o = m_kabuk->DMBaglantiIsleri();
    return o && o->MasaSahibimiyim() == 1;
}

void TOyunAltYapi::yeniEliBekliyorumSureBariniDurdur()
{
    if (auto *on = On())
        on->yeniEliBekliyorumSureBariniDurdur();
}

void TOyunAltYapi::MasadanAtBeni(const QString &Mesaj)
{
    if (auto *on = On())
        on->MasadanAtBeni(Mesaj);
}

void TOyunAltYapi::MenuyuKapat()
{
    if (auto *on = On())
        on->MenuyuKapat(true);
}

void TOyunAltYapi::AyarButonunuGizle() { SetVisibleAyarlarButonu(false); }

void TOyunAltYapi::SetKatsayiArttir()
{
    if (auto *on = On())
        on->SetKatsayiArttir();
}

void TOyunAltYapi::SetKatsayi(uint8_t deger)
{
    if (auto *on = On())
        on->SetKatsayi(deger);
}

uint8_t TOyunAltYapi::GetKatsayi() const
{
    auto *on = On();
    return on ? on->GetKatsayi() : 1;
}

void TOyunAltYapi::setBatakEsliIhaleyiAlan(int gercekYerNo)
{
    if (auto *on = On())
        on->setBatakEsliIhaleyiAlan(gercekYerNo);
}

// ---------------------------------------------------------------- players

QString TOyunAltYapi::NickVer(uint8_t gercekYerNo) const
{
    auto *y = Yuzey();
    return y ? y->NickVer(gercekYerNo) : QString();
}

bool TOyunAltYapi::ParaliMi(uint8_t gercekYerNo) const
{
    auto *on = On();
    auto *o = m_kabuk->DMBaglantiIsleri();
    if (!on || !o)
        return false;
    // The user's own seat is answered from the session's own fields, and other seats by looking up
    // the badge's name in the session's name list. The own seat counts only while the user plays;
    // a watcher gets the lookup for each seat. NickPuaniVer chooses in the same way.
    if (o->OyuncuMuyum() == 1 && o->MasadakiYerim() == gercekYerNo)
        return o->ParaliCesitNom() == 1;
    return o->NickListesiParaliMi(on->NickVer(gercekYerNo));
}

int32_t TOyunAltYapi::NickPuaniVer(uint8_t gercekYerNo) const
{
    auto *on = On();
    auto *o = m_kabuk->DMBaglantiIsleri();
    if (!on || !o)
        return 0;
    if (o->OyuncuMuyum() == 1 && o->MasadakiYerim() == gercekYerNo)
        return o->Puanim();
    return o->NickListesiPuanVer(on->NickVer(gercekYerNo));
}

// Needs only the session, so it also works with no table open, where NickPuaniVer would answer 0.
int32_t TOyunAltYapi::GetNickPuanim() const
{
    auto *o = m_kabuk->DMBaglantiIsleri();
    return o ? o->Puanim() : 0;
}

QString TOyunAltYapi::NickimiVer() const
{
    auto *o = m_kabuk->DMBaglantiIsleri();
    return o ? o->Nickim() : QString();
}

// ---------------------------------------------------------------- badges and seat animations

float TOyunAltYapi::SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const
{
    if (auto *on = On())
        return on->SkorNickBoyutunuVer(yatayMi, barliMi, genislikMi);
    // The offline size is asked for without a bar whatever the caller passed, so barliMi has an
    // effect online only.
    if (auto *off = Off())
        return off->SkorNickBoyutunuVer(yatayMi, false, genislikMi);
    return 0;
}

float TOyunAltYapi::SkorNickGetPosX(uint8_t EkranYerno) const
{
    auto *y = Yuzey();
    return y ? y->SkorNickGetPosX(EkranYerno) : 0;
}

float TOyunAltYapi::SkorNickGetPosY(uint8_t EkranYerno) const
{
    auto *y = Yuzey();
    return y ? y->SkorNickGetPosY(EkranYerno) : 0;
}

void TOyunAltYapi::SkorNickSetPosX(uint8_t EkranYerno, float X)
{
    if (auto *y = Yuzey())
        y->SkorNickSetPosX(EkranYerno, X);
}

void TOyunAltYapi::SkorNickSetPosY(uint8_t EkranYerno, float Y)
{
    if (auto *y = Yuzey())
        y->SkorNickSetPosY(EkranYerno, Y);
}

void TOyunAltYapi::SkorNickSetPosXY(uint8_t EkranYerno, float X, float Y)
{
    if (auto *y = Yuzey())
        y->SkorNickSetPosXY(EkranYerno, X, Y);
}

void TOyunAltYapi::SkorNickSetVisible(uint8_t EkranYerno, bool gorunur)
{
    if (auto *y = Yuzey())
        y->SkorNickSetVisible(EkranYerno, gorunur);
}

void TOyunAltYapi::AnimasyonSetPosX(uint8_t EkranYerno, float X)
{
    if (auto *y = Yuzey())
        y->AnimasyonSetPosX(EkranYerno, X);
}

void TOyunAltYapi::AnimasyonSetPosY(uint8_t EkranYerno, float Y)
{
    if (auto *y = Yuzey())
        y->AnimasyonSetPosY(EkranYerno, Y);
}

void TOyunAltYapi::SkorNickIsiklandir(uint8_t EkranYerno)
{
    if (auto *y = Yuzey())
        y->SkorNickIsiklandir(EkranYerno);
}

// False for a watcher even if a bar is showing, because the question is about the user's own seat
// and needs him to be playing.
bool TOyunAltYapi::SkorNickBenimBarGosterimdeMi() const
{
    auto *on = On();
    auto *o = m_kabuk->DMBaglantiIsleri();
    return on && o && o->OyuncuMuyum() == 1 && on->SkorNickBenimBarGosterimdeMi();
}

bool TOyunAltYapi::SkorNickBariGosterimdeMi(uint8_t EkranYerno) const
{
    auto *on = On();
    return on && on->SkorNickBariGosterimdeMi(EkranYerno);
}

void TOyunAltYapi::SetSkorNickNickFontColor(TAlphaColor renk)
{
    if (auto *on = On())
        on->SetSkorNickNickFontColor(renk);
}

void TOyunAltYapi::SetSkorNickSkorFontColor(TAlphaColor renk)
{
    if (auto *on = On())
        on->SetSkorNickSkorFontColor(renk);
}

void TOyunAltYapi::TasimaIsleriSetSkorNickButonlarHitTest(bool TasimayaBaslandi)
{
    // The flag is turned round: when dragging starts the badges stop taking hits, so they do not
    // catch the pointer meant for the dragged piece. The call with false must follow at the end of
    // the drag, or they stay that way.
    if (auto *y = Yuzey())
        y->SetHitTestElemanlar(!TasimayaBaslandi);
}

void TOyunAltYapi::SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan)
{
    auto *on = On();
    // An unchanged factor is skipped to save redrawing the badges. Without an online surface the
    // new factor is not stored either, so an offline surface made later uses the one set before.
    if (!on || boyutCarpan == m_skorNickBoyutCarpan)
        return;
    on->SkorNickleriYeniCarpanlaBastanCiz(boyutCarpan);
    // Kept: surfaces created later use the factor the badges are drawn with now.
    m_skorNickBoyutCarpan = boyutCarpan;
}

// ---------------------------------------------------------------- controls of the surface

float TOyunAltYapi::GetSolUstResimWidth() const
{
    if (auto *on = On())
        return on->GetSolUstResimWidth();
    if (auto *off = Off())
        return off->cikisIkonuWidth();
    return 0;
}

float TOyunAltYapi::GetSolUstResimHeight() const
{
    if (auto *on = On())
        return on->GetSolUstResimHeight();
    // Offline the exit icon takes the place of the online picture at the top left, for both sizes
    // and for SolUstResimKucult. SetSolUstResimXY has no such fallback and moves the online
    // picture only.
    if (auto *off = Off())
        return off->cikisIkonuHeight();
    return 0;
}

void TOyunAltYapi::SolUstResimKucult(float kucultmeCarpani)
{
    if (auto *on = On())
        on->SolUstImageKucult(kucultmeCarpani);
    else if (auto *off = Off())
        off->cikisIkonuKucult(kucultmeCarpani);
}

void TOyunAltYapi::SetSolUstResimXY(float X, float Y)
{
    if (auto *on = On())
        on->SetSolUstResimXY(X, Y);
}

void TOyunAltYapi::OyunAlaniAyarlarImageKucult(float kucultmeCarpani)
{
    if (auto *on = On())
        on->OyunAlaniAyarlarImageKucult(kucultmeCarpani);
}

float TOyunAltYapi::GetSohbetIkonuWidth() const
{
    auto *on = On();
    return on ? on->GetSohbetIkonuWidth() : 0;
}

float TOyunAltYapi::GetSohbetIkonuHeight() const
{
    auto *on = On();
    return on ? on->GetSohbetIkonuHeight() : 0;
}

void TOyunAltYapi::SetSohbetIkonuXY(float X, float Y)
{
    if (auto *on = On())
        on->SetSohbetIkonuXY(X, Y);
}

void TOyunAltYapi::SetSohbetIkonuHeight(float H)
{
    if (auto *on = On())
        on->SetSohbetIkonuWH(H * 48.0f / 40.0f, H);
}

float TOyunAltYapi::GetAyarlarButonuWidth() const
{
    auto *on = On();
    return on ? on->GetAyarlarButonuWidth() : 0;
}

float TOyunAltYapi::GetAyarlarButonuHeight() const
{
    auto *on = On();
    return on ? on->GetAyarlarButonuHeight() : 0;
}

void TOyunAltYapi::SetAyarlarButonuXY(float X, float Y)
{
    if (auto *on = On())
        on->SetAyarlarButonuXY(X, Y);
}

void TOyunAltYapi::SetVisibleAyarlarButonu(bool deger)
{
    if (auto *on = On())
        on->SetVisibleAyarlarButonu(deger);
}

void TOyunAltYapi::SetMisafirSohbetBalonuX(float X)
{
    if (auto *on = On())
        on->SetMisafirSohbetBalonuX(X);
}

void TOyunAltYapi::SetMisafirSohbetBalonuY(float Y)
{
    if (auto *on = On())
        on->SetMisafirSohbetBalonuY(Y);
}

void TOyunAltYapi::SetOyuncuSohbetBalonuX(uint8_t EkranYerno, float X)
{
    if (auto *on = On())
        on->SetOyuncuSohbetBalonuX(EkranYerno, X);
}

void TOyunAltYapi::SetOyuncuSohbetBalonuY(uint8_t EkranYerno, float Y)
{
    if (auto *on = On())
        on->SetOyuncuSohbetBalonuY(EkranYerno, Y);
}

float TOyunAltYapi::GetSohbetBalonuDeger(uint8_t EkranYerno, uint8_t Tur) const
{
    auto *on = On();
    return on ? on->GetSohbetBalonuDeger(EkranYerno, Tur) : 0;
}

void TOyunAltYapi::SetAyarlarButonuOpacity(float deger)
{
    if (auto *on = On())
        on->SetAyarlarButonuOpacity(deger);
}

void TOyunAltYapi::SetSohbetButonuOpacity(float deger)
{
    if (auto *on = On())
        on->SetSohbetButonuOpacity(deger);
}

void TOyunAltYapi::AyarlarIkonuClick()
{
    if (auto *on = On())
        on->AyarlarIkonuClick();
}

void TOyunAltYapi::SohbetIkonuClick()
{
    if (auto *on = On())
        on->SohbetIkonuClick();
}

void TOyunAltYapi::SetSohbetIkonuVisible(bool deger)
{
    if (auto *on = On())
        on->SetSohbetIkonuVisible(deger);
}

void TOyunAltYapi::SetAyarlarIkonuVisible(bool deger)
{
    if (auto *on = On())
        on->SetAyarlarIkonuVisible(deger);
}

// ---------------------------------------------------------------- task queue and sending

void TOyunAltYapi::GorevEkle(uint8_t baslik, TStreamPtr stream, bool basaEkle)
{
    if (m_thread)
        m_thread->KuyrugaGorevEkle(false, std::move(stream), baslik, TOyunPaketThread::kGerekirseKopya, basaEkle);
}

// As GorevEkle, but the queue gets a delay in milliseconds with the task. Without a queue the task
// is dropped at once, not kept for a later table.
void TOyunAltYapi::SureliGorevEkle(uint8_t baslik, TStreamPtr stream, int sure)
{
    if (m_thread)
        m_thread->KuyrugaSureliGorevEkle(false, std::move(stream), baslik, TOyunPaketThread::kGerekirseKopya, sure);
}

// A task without data: the queue gets a null stream and the number in baslik is all that tells the
// tasks apart.
void TOyunAltYapi::GorevEkle(uint8_t baslik) { GorevEkle(baslik, nullptr, false); }

void TOyunAltYapi::SureliGorevEkle(uint8_t baslik, int sureMs) { SureliGorevEkle(baslik, nullptr, sureMs); }

void TOyunAltYapi::GorevleriBeklet(bool beklet)
{
    if (m_thread)
        m_thread->Beklet(beklet);
}

void TOyunAltYapi::paketiGonder(TStreamPtr stream)
{
    // Must come before the sending, because the move below gives the stream away and may leave
    // this pointer empty. The answer is not used; the call is made for what the queue does with a
    // stream that it still holds.
    if (m_thread)
        m_thread->BuStreamKuyruktaVeyaIslemdeMi(stream, true);
    if (auto *o = m_kabuk->DMBaglantiIsleri())
        o->Gonder(std::move(stream));
}

// ---------------------------------------------------------------- offline table

bool TOyunAltYapi::OfflineBekle(uint32_t sure)
{
    auto *off = Off();
    return off ? off->BekleProc(sure) : true;
}

void TOyunAltYapi::OfflineKazandiDosyayaYaz(int32_t PuanArtisi)
{
    if (auto *off = Off())
        off->KazandiDosyayaYaz(PuanArtisi);
}

void TOyunAltYapi::OfflineKaybettiDosyayaYaz(int32_t PuanDususu)
{
    if (auto *off = Off())
        off->KaybettiDosyayaYaz(PuanDususu);
}

// Goes straight to the shell's settings and needs no surface, so a game can store its values
// before its table exists or after it has gone. The points and counts take the other way, through
// the surface's methods above.
void TOyunAltYapi::OfflineIntDosyayaYaz(const QString &baslik, int32_t deger)
{
    m_kabuk->DosyayaYazInt(QString::fromLatin1(kOfflineDegerBolumu), baslik, deger);
}

int32_t TOyunAltYapi::OfflineIntDosyadanOku(const QString &baslik, int32_t varsayilan) const
{
    return m_kabuk->DosyadanOkuInt(QString::fromLatin1(kOfflineDegerBolumu), baslik, varsayilan);
}

// The reactions are for the offline table: with an online surface, or none, these five calls do
// nothing. The number is a screen seat, which offline is also the real seat.
void TOyunAltYapi::OfflineGifAlkisla(uint8_t ekranYerNo)
{
    if (auto *off = Off())
        off->GifAlkisla(ekranYerNo);
}

void TOyunAltYapi::OfflineGifDalgaGec(uint8_t ekranYerNo)
{
    if (auto *off = Off())
        off->GifDalgaGec(ekranYerNo);
}

void TOyunAltYapi::OfflineGifUzul(uint8_t ekranYerNo)
{
    if (auto *off = Off())
        off->GifUzul(ekranYerNo);
}

void TOyunAltYapi::OfflineGifSevin(uint8_t ekranYerNo)
{
    if (auto *off = Off())
        off->GifSevin(ekranYerNo);
}

void TOyunAltYapi::OfflineGifCokBekledim(uint8_t ekranYerNo)
{
    if (auto *off = Off())
        off->GifCokBekledim(ekranYerNo);
}
