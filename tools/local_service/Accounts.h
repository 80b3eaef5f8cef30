#pragma once

// The registered accounts of the local service and the mail it would send. Accounts starts with
// a few seeded members whose passwords are known (the README lists them) and grows by sign-up;
// nicks, passwords and e-mail addresses are kept upper-cased (ASCII letters only), as the
// service compares them. The store holds at most kMaxAccounts (a sign-up past it fails) and
// finds a member by nick or e-mail address through an index. Mailbox stands in for the service's mail: a new member's password and
// the reminders are "mailed" into it and, when a folder is given, written there one file per
// mail, never logged. Both are owned by the LocalService and used on its thread.

#include <QDate>
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace localsvc {

struct Account
{
    QString nick;     // upper case
    QString password; // upper case
    QString firstName, surname, city;
    QString email;    // upper case
    uint8_t gender = 0; // 0 male, 1 female
    uint8_t age = 0;
    int32_t points = 1500;
    uint32_t played = 0, won = 0, fled = 0;
    uint8_t avatar = 1;
    uint8_t paid = 0;   // paid membership kind (0: none)
    QDate paidUntil{};  // the paid membership's last day (none for members who are not paid)
};

// The answers of a sign-up, as the service sends them back.
enum class SignUpResult : uint8_t { Failed = 0, Done = 1, NickTaken = 2, EmailTaken = 3, NickRefused = 4 };

class Accounts
{
public:
    // The seeded members: DENEME / DENEME1, AYSE / AYSE2024, MEHMET / MEHMET101, the paid
    // member BORA / BORA2026 and ELIF / ELIF2026, an unpaid member with two messenger friends.
    static std::vector<Account> seeded();
    // The seeded member with paid rights.
    static QString paidNick();
    // The seeded unpaid member with fewer than five friends in the messenger.
    static QString fewFriendsNick();

    explicit Accounts(std::vector<Account> initial = seeded());

    // Lookups compare upper-cased, trimmed texts.
    const Account *find(const QString &nick) const;
    const Account *findByEmail(const QString &email) const;
    bool passwordMatches(const QString &nick, const QString &password) const;

    // Whether a nick may be registered at all: 3 to 15 characters, only A-Z and 0-9, at least
    // three letters, not of the guest form (M and three digits).
    static bool acceptableNick(const QString &nick);

    // Adds a member (fields are normalised first). The nick must be acceptable and free, the
    // e-mail address free.
    SignUpResult add(Account account);
    // Replaces the profile of an existing member (name, surname, gender, age, city and, when
    // not empty, the password); false when there is no such member.
    bool update(const Account &changes);

    size_t size() const { return m_accounts.size(); }
    const std::vector<Account> &all() const { return m_accounts; }

    // Members at most (the seeded ones are always kept).
    static constexpr size_t kMaxAccounts = 4096;

private:
    std::vector<Account> m_accounts;
    QHash<QString, size_t> m_byNick;  // upper-cased nick -> index
    QHash<QString, size_t> m_byEmail; // upper-cased address -> index (the first with it)
};

struct Mail
{
    QString to;
    QString subject;
    QString body;
};

class Mailbox
{
public:
    // folder: where each mail is written as a text file, NNNN-<address>.txt; empty keeps them in
    // memory only. The numbers go on from the highest one in the folder (a mail file of an earlier
    // run), and the folder keeps the latest kKept mail files, whichever run wrote them: older ones
    // are removed, as a client asks for reminders at will. Only regular files of that form are
    // counted or removed; anything else in the folder is left alone, and at most kScanned names are
    // looked at.
    explicit Mailbox(QString folder = QString()) : m_folder(std::move(folder)) {}

    void send(const Mail &mail);
    // The latest mails (at most kKept), oldest first.
    const std::deque<Mail> &mails() const { return m_mails; }
    std::optional<Mail> lastTo(const QString &to) const;
    QString folder() const { return m_folder; }

    static constexpr size_t kKept = 100;
    static constexpr int kScanned = 100000;

private:
    // Reads the mail files already in the folder (once, before the first mail is written).
    void readFolder();
    // Removes the oldest mail files past kKept.
    void removeOld();

    QString m_folder;
    std::deque<Mail> m_mails;
    std::map<qint64, QString> m_files; // the mail files in the folder by number, at most kKept after a mail
    qint64 m_written = 0;              // the highest number in the folder
    bool m_folderRead = false;
};

} // namespace localsvc
