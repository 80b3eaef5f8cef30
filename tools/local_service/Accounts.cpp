/*
 * Keeps the service's user accounts in memory and stores the mails it sends, in memory and, when a
 * folder is set, as numbered text files. Accounts holds the records in one list with two indexes,
 * by nick and by email, that store positions in that list; every key goes through
 * asciiUpperTrimmed both when stored and when looked up. Mailbox numbers its files upward, so
 * before the first write it reads the folder to continue from the highest number there. Accounts
 * and Mailbox do not call each other.
 */
#include "tools/local_service/Accounts.h"

#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/WireText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace localsvc {

namespace {

// Nick, password and email are compared by equality later, so they must be stored in the same
// folded form the lookups produce. The other fields are for display and keep their spelling.
Account normalised(Account a)
{
    a.nick = asciiUpperTrimmed(a.nick);
    a.password = asciiUpperTrimmed(a.password);
    a.email = asciiUpperTrimmed(a.email);
    return a;
}

} // namespace

// Non-ASCII letters appear only in fields that normalised() leaves alone. Designated initialisers
// must follow the field order of Account; fields not named take their defaults.
std::vector<Account> Accounts::seeded()
{
    return {
        {.nick = QStringLiteral("DENEME"), .password = QStringLiteral("DENEME1"),
         .firstName = QStringLiteral("Deneme"), .surname = QStringLiteral("Kullanıcı"),
         .city = QStringLiteral("İstanbul"), .email = QStringLiteral("DENEME@DEDO101.EXAMPLE"),
         .age = 30, .points = 1750, .played = 40, .won = 22, .fled = 1, .avatar = 4},
        {.nick = QStringLiteral("AYSE"), .password = QStringLiteral("AYSE2024"),
         .firstName = QStringLiteral("Ayşe"), .surname = QStringLiteral("Yılmaz"),
         .city = QStringLiteral("İzmir"), .email = QStringLiteral("AYSE@DEDO101.EXAMPLE"),
         .gender = 1, .age = 27, .points = 2310, .played = 120, .won = 71, .avatar = 12},
        {.nick = QStringLiteral("MEHMET"), .password = QStringLiteral("MEHMET101"),
         .firstName = QStringLiteral("Mehmet"), .surname = QStringLiteral("Çelik"),
         .city = QStringLiteral("Ankara"), .email = QStringLiteral("MEHMET@DEDO101.EXAMPLE"),
         .age = 45, .points = 980, .played = 15, .won = 3, .fled = 2, .avatar = 7},
        // The paid member: the screens only paid members reach can be tried with him.
        {.nick = paidNick(), .password = QStringLiteral("BORA2026"),
         .firstName = QStringLiteral("Bora"), .surname = QStringLiteral("Aksoy"),
         .city = QStringLiteral("Antalya"), .email = QStringLiteral("BORA@DEDO101.EXAMPLE"),
         .age = 35, .points = 2050, .played = 88, .won = 47, .fled = 1, .avatar = 9, .paid = 1,
         .paidUntil = QDate(2026, 12, 31)},
        // An unpaid member with two friends in the messenger: the offers an unpaid member may
        // still send can be tried with her.
        {.nick = fewFriendsNick(), .password = QStringLiteral("ELIF2026"),
         .firstName = QStringLiteral("Elif"), .surname = QStringLiteral("Kaya"),
         .city = QStringLiteral("Eskişehir"), .email = QStringLiteral("ELIF@DEDO101.EXAMPLE"),
         .gender = 1, .age = 24, .points = 1320, .played = 30, .won = 14, .avatar = 15},
    };
}

QString Accounts::paidNick() { return QStringLiteral("BORA"); }

QString Accounts::fewFriendsNick() { return QStringLiteral("ELIF"); }

// Starting accounts skip the checks add() makes on nick form, duplicates and the account limit. If
// a nick repeats, its index entry moves to the later account, while a repeated email stays with
// the first.
Accounts::Accounts(std::vector<Account> initial)
{
    for (Account &a : initial) {
        a = normalised(std::move(a));
        // The size before push_back is the position the new account will get, so the index entries
        // must be made first. Erasing or reordering m_accounts would make these positions wrong.
        m_byNick.insert(a.nick, m_accounts.size());
        if (!a.email.isEmpty() && !m_byEmail.contains(a.email))
            m_byEmail.insert(a.email, m_accounts.size());
        m_accounts.push_back(std::move(a));
    }
}

const Account *Accounts::find(const QString &nick) const
{
    const auto it = m_byNick.constFind(asciiUpperTrimmed(nick));
    return it == m_byNick.constEnd() ? nullptr : &m_accounts[*it];
}

// An empty address never matches, so accounts without an email cannot be found through it.
const Account *Accounts::findByEmail(const QString &email) const
{
    const QString e = asciiUpperTrimmed(email);
    const auto it = e.isEmpty() ? m_byEmail.constEnd() : m_byEmail.constFind(e);
    return it == m_byEmail.constEnd() ? nullptr : &m_accounts[*it];
}

// Both sides are folded, so ASCII letter case and outer spaces do not matter. An account with an
// empty stored password matches nothing, not even empty input.
bool Accounts::passwordMatches(const QString &nick, const QString &password) const
{
    const Account *a = find(nick);
    return a && !a->password.isEmpty() && a->password == asciiUpperTrimmed(password);
}

// Expects a nick already folded: lower-case letters are refused like any other character outside
// A-Z and 0-9.
bool Accounts::acceptableNick(const QString &nick)
{
    if (nick.size() < 3 || nick.size() > 15)
        return false;
    int letters = 0;
    for (QChar c : nick) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            ++letters;
        else if (u < u'0' || u > u'9')
            return false;
    }
    // The length check above makes positions 0 to 2 valid; position 3 needs its own size test.
    // M123ABC is refused despite its four letters, while M12ABC passes because its fourth
    // character is no digit.
    const bool guestForm = nick.at(0) == QLatin1Char('M') && nick.at(1).isDigit() && nick.at(2).isDigit()
        && nick.size() > 3 && nick.at(3).isDigit();
    return letters >= 3 && !guestForm;
}

// The checks run in a fixed order and the first failure decides the answer; nothing is stored
// until all have passed.
SignUpResult Accounts::add(Account account)
{
    account = normalised(std::move(account));
    if (!acceptableNick(account.nick))
        return SignUpResult::NickRefused;
    if (find(account.nick))
        return SignUpResult::NickTaken;
    // A missing email gets the same answer as one already in use.
    if (account.email.isEmpty() || findByEmail(account.email))
        return SignUpResult::EmailTaken;
    if (m_accounts.size() >= kMaxAccounts) {
        qCWarningSinirliNoquote(lcLocalService) << "The account store is full; a sign-up is refused";
        return SignUpResult::Failed;
    }
    m_byNick.insert(account.nick, m_accounts.size());
    m_byEmail.insert(account.email, m_accounts.size());
    m_accounts.push_back(std::move(account));
    return SignUpResult::Done;
}

// The nick only selects the account. Neither it nor the email is changed here, so both indexes
// stay valid.
bool Accounts::update(const Account &changes)
{
    const auto it = m_byNick.constFind(asciiUpperTrimmed(changes.nick));
    if (it != m_byNick.constEnd()) {
        Account &a = m_accounts[*it];
        a.firstName = changes.firstName;
        a.surname = changes.surname;
        a.gender = changes.gender;
        a.age = changes.age;
        a.city = changes.city;
        // A blank password means no change, so the other details can be updated without sending it
        // again.
        if (!changes.password.trimmed().isEmpty())
            a.password = asciiUpperTrimmed(changes.password);
        return true;
    }
    return false;
}

void Mailbox::readFolder()
{
    // Set before scanning, so the folder is read once even when it is empty or the scan stops
    // early.
    m_folderRead = true;
    // A mail file's name: its number (4 to 18 digits), a dash, the address made safe, ".txt".
    static const QRegularExpression kMailFile(QStringLiteral("^([0-9]{4,18})-[^/]*\\.txt$"));
    QDirIterator it(m_folder, {QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    int looked = 0;
    while (it.hasNext()) {
        // Counts every .txt entry, including those skipped below, so a folder full of unrelated
        // files cannot prolong the scan.
        if (++looked > kScanned) {
            qCWarningSinirliNoquote(lcLocalService) << "The mail folder" << m_folder << "holds more than" << kScanned
                                                    << "files; the mail files past them are not counted";
            break;
        }
        it.next();
        const QFileInfo info = it.fileInfo();
        const QRegularExpressionMatch m = kMailFile.match(info.fileName());
        if (!m.hasMatch() || info.isSymLink() || !info.isFile())
            continue;
        // At most 18 digits fit a qint64, with room left for the increment in send().
        const qint64 number = m.captured(1).toLongLong();
        m_written = std::max(m_written, number);
        m_files.emplace(number, info.filePath());
        // Trimming inside the loop keeps the map at kKept entries at most, whatever order the
        // files come in; the lowest number goes each time, so the highest remain.
        removeOld();
    }
}

void Mailbox::removeOld()
{
    while (m_files.size() > kKept) {
        const auto oldest = m_files.begin();
        // The entry is dropped even when deletion fails, otherwise the loop would never end. Such
        // a file stays on disk.
        if (!QFile::remove(oldest->second))
            qCWarningSinirliNoquote(lcLocalService) << "Cannot remove the old mail file" << oldest->second;
        m_files.erase(oldest);
    }
}

// The copy in memory is stored first, so lastTo() finds the mail even if writing the file fails.
void Mailbox::send(const Mail &mail)
{
    m_mails.push_back(mail);
    while (m_mails.size() > kKept)
        m_mails.pop_front();
    if (m_folder.isEmpty()) {
        qCInfoSinirli(lcLocalService) << "Mail to" << mail.to << "kept in memory:" << mail.subject;
        return;
    }
    QDir().mkpath(m_folder);
    // Must come before the number is chosen, because it raises m_written to the highest number
    // already in the folder.
    if (!m_folderRead)
        readFolder();
    // Path separators become underscores, so the address cannot lead out of the folder: "../a+b@x"
    // turns into ".._a_b@x".
    QString name = mail.to;
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('@'))
            c = QLatin1Char('_');
    const qint64 number = m_written + 1;
    // The number is padded to at least four digits, as kMailFile requires: 7 gives "0007-", 12345
    // stays as it is.
    const QString path = QDir(m_folder).filePath(QStringLiteral("%1-%2.txt").arg(number, 4, 10, QLatin1Char('0')).arg(name));
    // QSaveFile puts the file under its final name only at commit(), which also fails if an
    // earlier write did, so no half-written mail appears.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarningSinirliNoquote(lcLocalService) << "Cannot write mail file" << path << f.errorString();
        return;
    }
    f.write(("To: " + mail.to + "\nSubject: " + mail.subject + "\n\n" + mail.body + "\n").toUtf8());
    if (!f.commit()) {
        qCWarningSinirliNoquote(lcLocalService) << "Cannot write mail file" << path << f.errorString();
        return;
    }
    // Advanced only after a successful commit, so a failed write leaves its number for the next
    // mail.
    m_written = number;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qCInfoSinirli(lcLocalService) << "Mail to" << mail.to << "written to" << path;
    m_files.emplace(number, path);
    removeOld();
}

// Searches from the newest mail back and returns a copy. Only mails sent in this run and still
// among the last kKept are found; files from earlier runs are not read back.
std::optional<Mail> Mailbox::lastTo(const QString &to) const
{
    const QString t = asciiUpperTrimmed(to);
    for (auto it = m_mails.rbegin(); it != m_mails.rend(); ++it)
        if (asciiUpperTrimmed(it->to) == t)
            return *it;
    return std::nullopt;
}

} // namespace localsvc
